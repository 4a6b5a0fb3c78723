// SPDX-License-Identifier: MIT
#include "common/gui/accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace common {

namespace {
// What assistive technology is told a drawn control is: a plot or picture is a graphic,
// read by its name and description; a line only parts the window, a separator to pass
// by instead of an unnamed pane. Also the roles of our windows and plot notes.
QAccessibleInterface *drawnControlAccessible(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("common::PictureBox"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("common::LineShape"))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    // Our top-level windows are windows, named by their titles, whatever their frame.
    if (widget->isWindow() && (className == QLatin1String("common::Form") ||
                               className == QLatin1String("common::StatisticsWindow") ||
                               className == QLatin1String("common::HelpWindow")))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // A note over a plot (the hint, the pause banner) is read as text.
    if (className == QLatin1String("common::PlotNote"))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    return nullptr;
}
} // namespace

void installAccessibleRoles()
{
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(drawnControlAccessible), true);
}

} // namespace common
