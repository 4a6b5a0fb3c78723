// SPDX-License-Identifier: MIT
#include "common/gui/formkit.h"

#include "common/gui/accessibility.h"
#include "common/gui/picturebox.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <stdexcept>

namespace common {

namespace {

// The graphical buttons: a pale yellow face in a raised edge that sinks when pressed.
const char *const buttonStyle =
    "QPushButton { background-color: %1; color: black; border-style: solid;"
    " border-width: 2px; border-color: #ffffff #404040 #404040 #ffffff; }"
    "QPushButton:pressed { border-color: #404040 #ffffff #ffffff #404040; }"
    "QPushButton:disabled { color: #a0a0a0; }"
    "QPushButton:focus { border-color: #ffffff #000000 #000000 #ffffff; }";

// Gives a row's rectangle in pixels. At zoom 1.0 each field is rounded on its own with the integer
// twipsToPixels; zoomed, the width and height are the difference of two rounded edges. For
// example, left 7 and width 7 twips at zoom 2: left is floor(0.93+0.5) = 1, the right edge is
// floor(1.87+0.5) = 2, so the width is 1.
QRect twipsRect(const ControlDef &row, double zoom)
{
    // The exact comparison picks the integer path, which makePicture and every unzoomed placement
    // use.
    if (zoom == 1.0)
        return QRect(twipsToPixels(row.left), twipsToPixels(row.top), twipsToPixels(row.width),
                     twipsToPixels(row.height));
    // Zoomed, both edges are rounded, so that a control that ends at the window's edge
    // in twips never runs a pixel past it.
    const int left = twipsToPixels(row.left, zoom), top = twipsToPixels(row.top, zoom);
    return QRect(left, top, twipsToPixels(row.left + row.width, zoom) - left,
                 twipsToPixels(row.top + row.height, zoom) - top);
}

// Sets only the colours the row gives; colours::None leaves the widget's palette colour as it was.
// Both the Active and Inactive groups are set, so the colours stay the same when the window loses
// focus.
void setColours(QWidget *w, QPalette::ColorRole foreRole, QPalette::ColorRole backRole,
                const ControlDef &row)
{
    QPalette pal = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        if (row.fore != colours::None)
            pal.setColor(group, foreRole, QColor::fromRgba(row.fore));
        if (row.back != colours::None)
            pal.setColor(group, backRole, QColor::fromRgba(row.back));
    }
    // Only a Window background (a label's) is copied into the Disabled group as well; a text box's
    // Base and every foreground keep the style's disabled colours.
    if (row.back != colours::None && backRole == QPalette::Window)
        pal.setColor(QPalette::Disabled, backRole, QColor::fromRgba(row.back));
    w->setPalette(pal);
}

// The label's text is not set here: build sets it through applyTexts once the widget is bound and
// registered.
QLabel *makeLabel(QWidget *form, const ControlDef &row)
{
    auto *l = new QLabel(form);
    l->setAlignment(Qt::AlignTop | ((row.flags & Centred) ? Qt::AlignHCenter : Qt::AlignLeft));
    setColours(l, QPalette::WindowText, QPalette::Window, row);
    // Without Opaque the label fills nothing, and the form's background shows through it.
    l->setAutoFillBackground(row.flags & Opaque);
    return l;
}

// The row's text is shown as written, untranslated; applyTexts never rewrites a text box, so
// whatever the box shows survives a language change.
QLineEdit *makeTextBox(QWidget *form, const ControlDef &row)
{
    auto *t = new QLineEdit(QString::fromUtf8(row.text), form);
    // Every text box is centred; the Centred flag is read only by labels.
    t->setAlignment(Qt::AlignCenter);
    // A read-only box claims no plain keys: P, N and Space reach the window's shortcuts.
    t->setReadOnly(row.flags & ReadOnly);
    setColours(t, QPalette::Text, QPalette::Base, row);
    return t;
}

// The row is not read: every button gets the same style-sheet face, whose colour comes from
// colours::PaleYellow.
QPushButton *makeButton(QWidget *form, const ControlDef &)
{
    auto *b = new QPushButton(form);
    b->setStyleSheet(QString::fromLatin1(buttonStyle).arg(QColor(colours::PaleYellow).name()));
    // A focused button therefore does not claim Return as an auto-default button would.
    b->setAutoDefault(false);
    return b;
}

// The geometry is set at zoom 1 before the scale, because the default scale is taken from
// innerRect, which depends on that size. A row whose scale has left equal to right, the all-zero
// default included, gets a scale of the inner rectangle's pixels.
PictureBox *makePicture(QWidget *form, const ControlDef &row)
{
    auto *p = new PictureBox(form);
    p->setSunkenBorder(row.flags & SunkenBorder);
    p->setBackColor(row.back != colours::None ? QColor::fromRgba(row.back)
                                              : form->palette().color(QPalette::Window));
    if (row.fore != colours::None)
        p->setForeColor(QColor::fromRgba(row.fore));
    if (row.font.family)
        p->setPrintFont(layoutFont(row.font));
    p->setGeometry(twipsRect(row, 1.0));
    const ScaleDef &s = row.scale;
    if (s.left == s.right)
        p->setScale(0, 0, p->innerRect().width(), p->innerRect().height());
    else
        p->setScale(s.left, s.top, s.right, s.bottom);
    // Cleared only once the colours, font and scale are in place.
    p->clear();
    return p;
}

// A line row's width and height hold the second end point. It is placed here at zoom 1, and place
// later moves it to the window's zoom. Without a colour it is black.
LineShape *makeLine(QWidget *form, const ControlDef &row)
{
    const QColor colour =
        row.fore != colours::None ? QColor::fromRgba(row.fore) : QColor(Qt::black);
    return new LineShape(QPoint(twipsToPixels(row.left), twipsToPixels(row.top)),
                         QPoint(twipsToPixels(row.width), twipsToPixels(row.height)), row.lineWidth,
                         colour, form);
}

// Hands the new control to the member its row is bound to.
template <class T> T *fill(const ControlDef &row, T *control)
{
    // Bind stored the member's address as void*, together with the kind its constructor chose.
    // build picks the maker from that same kind, so the cast back to T** matches the member's real
    // type.
    if (row.bind.target)
        *static_cast<T **>(row.bind.target) = control;
    return control;
}

} // namespace

int twipsToPixels(int twips, double zoom)
{
    return int(std::floor(twips * zoom / TwipsPerPixel + 0.5));
}

// A row without a family falls back to the PGothic key. Pixel size is points × 96/72 × zoom, never
// less than 1: 9 pt at zoom 1.5 gives 12 × 1.5 = 18 pixels.
QFont layoutFont(const FontDef &font, double zoom)
{
    QFont f(QString::fromUtf8(font.family ? font.family : fonts::PGothic));
    // Sizes in points on a 96-dpi design: 14.25 pt is 19 pixels.
    f.setPixelSize(std::max(1, qRound(font.points * 96.0 / 72.0 * zoom)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

LineShape::LineShape(QPoint from, QPoint to, int width, QColor colour, QWidget *parent)
    : QWidget(parent), colour_(colour)
{
    installAccessibleRoles();
    // Mouse events pass through to whatever lies beneath, and the line never takes the focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setLine(from, to, width);
}

// The widget covers the two points' bounding box, grown by the pen width on every side, so the pen
// is never clipped. The points are stored relative to that box. For example, (10,20) to (50,20)
// with width 2 gives x 8..52 and y 18..22, with from_ (2,2) and to_ (42,2).
void LineShape::setLine(QPoint from, QPoint to, int width)
{
    width_ = width;
    const QRect bounds = QRect(from, to).normalized().adjusted(-width, -width, width, width);
    setGeometry(bounds);
    from_ = from - bounds.topLeft();
    to_ = to - bounds.topLeft();
    update();
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Flat caps end the line exactly at its two points instead of extending it by half the width.
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from_, to_);
}

// Each row is made, bound to its member, named, registered, given its texts, then placed at the
// current zoom_, so a table built after setZoom appears at that zoom. A duplicate name replaces
// the earlier one in byName_, while both stay in built_.
void Controls::build(QWidget *form, std::initializer_list<ControlDef> table)
{
    // The rows' texts are translated in the form's own context, as its tr() would.
    context_ = form->metaObject()->className();
    for (const ControlDef &row : table) {
        // A bound row's kind comes from its member, and its own kind field is ignored.
        const ControlKind kind = row.bind.target ? row.bind.kind : row.kind;
        QWidget *w = nullptr;
        switch (kind) {
        case ControlKind::Label: w = fill<QLabel>(row, makeLabel(form, row)); break;
        case ControlKind::TextBox: w = fill<QLineEdit>(row, makeTextBox(form, row)); break;
        case ControlKind::Button: w = fill<QPushButton>(row, makeButton(form, row)); break;
        case ControlKind::Picture: w = fill<PictureBox>(row, makePicture(form, row)); break;
        case ControlKind::Line: w = fill<LineShape>(row, makeLine(form, row)); break;
        }
        w->setObjectName(QString::fromLatin1(row.name));
        if (kind == ControlKind::Label || kind == ControlKind::Line)
            w->setFocusPolicy(Qt::NoFocus);
        byName_[QString::fromLatin1(row.name)] = w;
        built_.push_back({row, kind, w});
        // Texts come before placement, because an auto-sized label measures its text.
        applyTexts(built_.back());
        place(built_.back(), zoom_);
    }
}

// context_ is the form's class name, which build sets; before build it is empty.
QString Controls::translated(const char *text) const
{
    return QCoreApplication::translate(context_.constData(), text);
}

// Sets only the texts the row gives. Label and button texts are rewritten on every call, which
// replaces any text a handler set since.
void Controls::applyTexts(const Built &built) const
{
    const ControlDef &row = built.row;
    if (row.toolTip)
        built.widget->setToolTip(translated(row.toolTip));
    if (row.accessibleName)
        built.widget->setAccessibleName(translated(row.accessibleName));
    if (row.accessibleDescription)
        built.widget->setAccessibleDescription(translated(row.accessibleDescription));
    if (built.kind == ControlKind::Label)
        static_cast<QLabel *>(built.widget)->setText(translated(row.text));
    else if (built.kind == ControlKind::Button)
        static_cast<QPushButton *>(built.widget)->setText(translated(row.text));
}

// A linear search over the built controls; a widget that no row made is ignored. If either part is
// empty the two are simply joined, so a row without a description and a "now" of "3" gives "3".
// Otherwise the joining pattern is looked up in the "common::Controls" context, which lets a
// translation choose its own separator.
void Controls::describe(QWidget *control, const QString &now) const
{
    for (const Built &built : built_) {
        if (built.widget != control)
            continue;
        const QString what = built.row.accessibleDescription
                                 ? translated(built.row.accessibleDescription)
                                 : QString();
        control->setAccessibleDescription(
            what.isEmpty() || now.isEmpty()
                ? what + now
                : QCoreApplication::translate("common::Controls", "%1。%2").arg(what, now));
        return;
    }
}

void Controls::retranslate()
{
    for (const Built &built : built_) {
        applyTexts(built);
        // The label's text may have changed, so its size is worked out again.
        place(built, zoom_); // an auto-sized label fits its new text
    }
}

void Controls::place(const Built &built, double zoom) const
{
    const ControlDef &row = built.row;
    QRect r = twipsRect(row, zoom);
    switch (built.kind) {
    // A line's width is scaled and kept at least 1: lineWidth 1 at zoom 0.4 rounds to 0 and
    // becomes 1.
    case ControlKind::Line:
        // A line's row holds its two end points, each rounded on its own.
        static_cast<LineShape *>(built.widget)
            ->setLine(QPoint(twipsToPixels(row.left, zoom), twipsToPixels(row.top, zoom)),
                      QPoint(twipsToPixels(row.width, zoom), twipsToPixels(row.height, zoom)),
                      std::max(1, qRound(row.lineWidth * zoom)));
        return;
    case ControlKind::Picture:
        static_cast<PictureBox *>(built.widget)->setZoom(zoom);
        built.widget->setGeometry(r);
        return;
    // The font is set first, so that sizeHint and the font metrics below measure the zoomed font.
    // The width only grows past the row's width, never shrinks below it.
    case ControlKind::Label:
        built.widget->setFont(layoutFont(row.font, zoom));
        // An auto-sized label grows to its text when the font runs wider than designed.
        // A transparent one also reaches down as far as the ink of its descenders (an
        // English g or y, which may pass the font's own descent): the text is aligned
        // to the top, so it stays where the row puts it and is no longer cut off.
        if (row.flags & AutoSize) {
            auto *label = static_cast<QLabel *>(built.widget);
            r.setWidth(std::max(r.width(), label->sizeHint().width()));
            if (!(row.flags & Opaque)) {
                const QFontMetrics fm(label->font());
                // The bounding rectangle's bottom is measured from the baseline, so adding the
                // ascent gives its depth below the label's top; the 2 pixels are a margin.
                const int inkBottom = fm.ascent() + fm.boundingRect(label->text()).bottom() + 2;
                r.setHeight(std::max(r.height(), inkBottom));
            }
        }
        built.widget->setGeometry(r);
        return;
    // Text boxes and buttons keep exactly the row's rectangle at the zoom.
    case ControlKind::TextBox:
    case ControlKind::Button:
        built.widget->setFont(layoutFont(row.font, zoom));
        built.widget->setGeometry(r);
        return;
    }
}

void Controls::setZoom(double zoom)
{
    // Stored so that later build and retranslate calls place controls at this zoom too.
    zoom_ = zoom;
    for (const Built &built : built_)
        place(built, zoom);
}

// Looks controls up by the row's name; an unknown name throws std::logic_error naming it.
QWidget *Controls::widget(const char *name) const
{
    auto it = byName_.find(QString::fromLatin1(name));
    if (it == byName_.end())
        throw std::logic_error(std::string("no control named ") + name);
    return it->second;
}

// qobject_cast decides the kind, so a name that belongs to another kind of control throws rather
// than returning a wrong pointer.
template <class T> static T *checked(QWidget *w, const char *name)
{
    auto *typed = qobject_cast<T *>(w);
    if (!typed)
        throw std::logic_error(std::string("control of another kind: ") + name);
    return typed;
}

QLabel *Controls::label(const char *name) const { return checked<QLabel>(widget(name), name); }
QLineEdit *Controls::textBox(const char *name) const
{
    return checked<QLineEdit>(widget(name), name);
}
QPushButton *Controls::button(const char *name) const
{
    return checked<QPushButton>(widget(name), name);
}
PictureBox *Controls::picture(const char *name) const
{
    return checked<PictureBox>(widget(name), name);
}
LineShape *Controls::lineShape(const char *name) const
{
    return checked<LineShape>(widget(name), name);
}

// Chains each widget to the next; a list of fewer than two widgets changes nothing.
void Controls::setTabOrder(std::initializer_list<QWidget *> order)
{
    QWidget *previous = nullptr;
    for (QWidget *w : order) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace common
