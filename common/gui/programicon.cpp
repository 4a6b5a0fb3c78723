// SPDX-License-Identifier: MIT
#include "common/gui/programicon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace common {

namespace {

// The colours of the flag's cloth, its outline and the mark drawn over it, and the mark's outline
// in icon units.
struct Pennant {
    QColor cloth, edge, mark;
    QPolygonF markShape;
};

// Matches names without regard to case; an unknown name returns false and leaves p as it was.
bool pennantOf(const QString &program, Pennant &p)
{
    const QString name = program.toLower();
    if (name == QLatin1String("dartley"))
        p = {QColor(0x00, 0x80, 0x00), Qt::black, QColor(0x00, 0xff, 0x00),
             QPolygonF({{10, 6}, {22, 10}, {10, 10}})};
    else if (name == QLatin1String("stelmo"))
        p = {QColor(0xff, 0x00, 0x00), QColor(0x80, 0x00, 0x00), QColor(0x80, 0x00, 0x00),
             QPolygonF({{10, 11}, {24, 11}, {10, 15.5}})};
    else if (name == QLatin1String("rhunel"))
        p = {QColor(0xff, 0xff, 0x00), Qt::black, QColor(0xff, 0xff, 0xc0),
             QPolygonF({{10, 6}, {22, 10}, {10, 10}})};
    else if (name == QLatin1String("kinel"))
        p = {QColor(0x00, 0xff, 0xff), QColor(0x00, 0x40, 0x60), QColor(0x00, 0x60, 0x80),
             QPolygonF({{10, 11}, {24, 11}, {10, 15.5}})};
    else
        return false;
    return true;
}

} // namespace

bool paintProgramIcon(QPainter &painter, const QString &program)
{
    Pennant pennant;
    // An unknown program paints nothing and leaves the painter untouched.
    if (!pennantOf(program, pennant))
        return false;
    const QColor grey(0x80, 0x80, 0x80), light(0xc0, 0xc0, 0xc0);
    // The pen, brush and hints set below are undone by restore, so the caller's painter is as it
    // was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Drawn in icon units, pole first, so the knob and the pennant lie over it.
    painter.fillRect(QRectF(6, 3, 3, 27), grey);  // pole
    painter.fillRect(QRectF(6, 3, 1, 27), light); // its lit side
    painter.fillRect(QRectF(4, 29, 7, 2), grey);  // foot
    painter.setPen(QPen(grey, 1));
    painter.setBrush(light);
    painter.drawEllipse(QPointF(7.5, 2.5), 2, 2); // knob
    QPen edge(pennant.edge, 1);
    // Round joins soften the cloth's three corners.
    edge.setJoinStyle(Qt::RoundJoin);
    painter.setPen(edge);
    painter.setBrush(pennant.cloth);
    painter.drawPolygon(QPolygonF({{9, 4}, {29, 10}, {9, 17}}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(pennant.mark);
    // The mark goes last, over the cloth, without an outline.
    painter.drawPolygon(pennant.markShape);
    painter.restore();
    return true;
}

QImage programIconImage(const QString &program, int size)
{
    // The transparent fill leaves everything outside the drawing see-through.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The scale maps IconUnits onto size pixels, so the same coordinates fill every size.
    painter.scale(double(size) / IconUnits, double(size) / IconUnits);
    // The result is not checked: for an unknown program the image stays fully transparent.
    paintProgramIcon(painter, program);
    return image;
}

QIcon programIcon(const QString &program)
{
    QIcon icon;
    // Each size is painted afresh, so the small ones are antialiased at their own pixels.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(programIconImage(program, size)));
    return icon;
}

} // namespace common
