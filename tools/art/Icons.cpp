#include "Icons.h"

#include "ArtKit.h"

#include <QPainter>
#include <QPainterPath>

namespace xinjing::art {

namespace {

// Two beamed quavers; heads tilted like handwritten notes.
QPainterPath notePair()
{
    QPainterPath note;
    note.setFillRule(Qt::WindingFill);
    const auto addHead = [&note](QPointF centre) {
        QPainterPath head;
        head.addEllipse(QPointF(0, 0), 3.3, 2.4);
        QTransform tilt;
        tilt.translate(centre.x(), centre.y());
        tilt.rotate(-22);
        note.addPath(tilt.map(head));
    };
    addHead(QPointF(7.2, 17.6));
    addHead(QPointF(16.8, 15.6));
    // Stems rise from the right side of each head.
    note.addRect(QRectF(9.4, 6.4, 1.6, 10.6));
    note.addRect(QRectF(19.0, 4.4, 1.6, 10.6));
    // The beam slopes with the melody.
    QPainterPath beam;
    beam.moveTo(9.4, 5.6);
    beam.lineTo(20.6, 3.0);
    beam.lineTo(20.6, 6.2);
    beam.lineTo(9.4, 8.8);
    beam.closeSubpath();
    note.addPath(beam);
    return note.simplified();
}

}  // namespace

QImage drawMusicIcon(bool playing)
{
    QImage image = makeCanvas(kMusicIconSize);
    QPainter painter(&image);
    prepare(painter);
    const QPainterPath note = notePair();

    if (playing) {
        // The icon lives on the teal status strip next to the yellow clock.
        paintSoftShadow(painter, note, QPointF(0, 0.8), 0.8, QColor(0x0A, 0x2E, 0x33, 150));
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::clockYellow);
        painter.drawPath(note);
        return image;
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xB8, 0xC7, 0xCA));
    painter.drawPath(note);
    // Cut a clear channel where the slash crosses so the two read apart.
    const QLineF slash(QPointF(3.5, 3.5), QPointF(20.5, 20.5));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(QPen(Qt::black, 4.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(slash);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(0xDD, 0xE6, 0xE8), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(slash);
    return image;
}

QImage drawLabelCursor()
{
    QImage image = makeCanvas(kLabelCursorSize);
    QPainter painter(&image);
    prepare(painter);

    // A classic pointer with softened corners, its tip on the hotspot.
    const QPointF tip = kLabelCursorHotspot;
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(0, 19));
    arrow.lineTo(tip + QPointF(4.6, 14.8));
    arrow.lineTo(tip + QPointF(8.2, 22.6));
    arrow.lineTo(tip + QPointF(11.4, 21.2));
    arrow.lineTo(tip + QPointF(7.9, 13.6));
    arrow.lineTo(tip + QPointF(14.0, 13.6));
    arrow.closeSubpath();

    const QPen outline(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPainterPathStroker stroker(outline);
    const QPainterPath silhouette = (arrow + stroker.createStroke(arrow)).simplified();
    paintSoftShadow(painter, silhouette, QPointF(0.8, 1.4), 1.4, QColor(0x0A, 0x2E, 0x33, 120));
    painter.setPen(outline);
    painter.setBrush(palette::deepTeal);
    painter.drawPath(arrow);

    // A small coral heart trailing the pointer: the labels open a test about
    // the pupil's own heart and mind.
    QPainterPath heart;
    const QPointF c(23.0, 24.0);
    heart.moveTo(c + QPointF(0, 5.2));
    heart.cubicTo(c + QPointF(-7.0, 0.6), c + QPointF(-4.6, -5.6), c + QPointF(0, -2.4));
    heart.cubicTo(c + QPointF(4.6, -5.6), c + QPointF(7.0, 0.6), c + QPointF(0, 5.2));
    heart.closeSubpath();
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(palette::coral);
    painter.drawPath(heart);
    return image;
}

}  // namespace xinjing::art
