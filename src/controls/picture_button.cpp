/*
 * Draws the button lazily: setIState, setICaption, setEnabled and the mouse methods call refresh,
 * which records the surface size and marks a draw pending, and settle does the drawing when the
 * control is next painted or hit-tested. draw clears the surface, picks a picture by enabled flag
 * and state, stretches it in as the shape, then centres the caption over it. Mouse input raises
 * the host's events, then moves the state: a move goes to hover, and a press goes to selected and
 * raises Click.
 */
#include "controls/picture_button.h"

#include "controls/host_errors.h"
#include "forms/container.h"
#include "forms/fonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qv::controls {

using namespace Qt::StringLiterals;

namespace {

constexpr forms::OleColor kDefaultCaptionColour = 0x00FFFFFF;

} // namespace

inode_pic::inode_pic(forms::Container& container, QString name)
    : KeyedControl(container, std::move(name), u"inode_pic"_s, qRgb(255, 255, 255)),
      caption_(u"1"_s), fontSize_(10), color_(kDefaultCaptionColour) {}

inode_pic::inode_pic(forms::Container& container, QString name, const forms::ControlDesign& design)
    : KeyedControl(container, std::move(name), u"inode_pic"_s, design, qRgb(255, 255, 255)),
      caption_(u"1"_s), fontSize_(10), color_(kDefaultCaptionColour) {}

void inode_pic::setIState(std::uint8_t state) {
    state_ = state;
    refresh();
}

void inode_pic::setEnabled(bool enabled) {
    KeyedControl::setEnabled(enabled);
    refresh();
}

void inode_pic::setICaption(const QString& caption) {
    caption_ = caption;
    refresh();
}

void inode_pic::setMouseOriPic(const QImage& picture, Store store) {
    // Settle first, so a draw still pending cannot later clear what is drawn here.
    settle();
    normalPic_ = picture;
    if (picture.isNull()) {
        return;
    }
    if (store == Store::Set) {
        // Sizing first makes drawPicture's stretch a one-to-one copy of the picture.
        sizeToPicture(picture);
    }
    drawPicture(picture);
    changed();
}

void inode_pic::init() {
    // A draw asked for earlier is done now rather than over the reset surface at the next paint.
    settle();
    KeyedControl::setEnabled(true);
    surface().clear();
    caption_.clear();
    fontName_ = u"宋体"_s;
    fontSize_ = 10;
    color_ = 0;
    normalPic_ = QImage();
    hoverPic_ = QImage();
    selectedPic_ = QImage();
    cursorPic_ = QImage();
    changed();
}

void inode_pic::MouseIn() {
    // Hover is entered only from normal and only with a hover picture, so a selected button stays
    // selected.
    if (enabled() && state_ == 0 && !hoverPic_.isNull()) {
        state_ = 1;
        refresh();
    }
}

void inode_pic::SelectItem() {
    if (!enabled()) {
        return;
    }
    if (state_ != 2 && !selectedPic_.isNull()) {
        state_ = 2;
        refresh();
    }
    // Click is raised even when the button is already selected or has no selected picture.
    raiseClick();
}

void inode_pic::MouseOut() {
    // Only hover returns to normal; a selected button leaves state 2 only through setIState.
    if (enabled() && state_ == 1 && !normalPic_.isNull()) {
        state_ = 0;
        refresh();
    }
}

void inode_pic::refresh(bool /*unused*/) {
    // Recording the size lets geometryChanged skip redrawing when only the position changes.
    drawnSize_ = surface().size();
    drawPending_ = true;
    if (!cursorPic_.isNull()) {
        setMousePointer(forms::pointer::kCustom);
        setMouseIcon(cursorPic_);
    }
    KeyedControl::refresh();
}

void inode_pic::paint(QPainter& painter, QSizeF size) const {
    // The pending draw sets the shape, so it must run before the base paints or tests a pixel.
    const_cast<inode_pic*>(this)->settle();
    KeyedControl::paint(painter, size);
}

bool inode_pic::hitsPixel(QPointF pixel) const {
    const_cast<inode_pic*>(this)->settle();
    return KeyedControl::hitsPixel(pixel);
}

void inode_pic::settle() {
    if (drawPending_) {
        drawPending_ = false;
        draw();
    }
}

void inode_pic::draw() {
    surface().clear();
    QImage picture;
    // Disabled wins over any state; a state outside 0..2 draws only the caption.
    if (!enabled()) {
        picture = disabledPic_;
    } else if (state_ == 0) {
        picture = normalPic_;
    } else if (state_ == 1) {
        picture = hoverPic_;
    } else if (state_ == 2) {
        picture = selectedPic_;
    }
    if (!picture.isNull()) {
        drawPicture(picture);
    }
    // A new control has no font name, so its caption "1" stays undrawn until a name is set.
    if (!fontName_.isEmpty() && !caption_.isEmpty() && fontSize_ > 0) {
        drawCaption();
    }
}

void inode_pic::drawPicture(const QImage& picture) {
    // Stretched pixel for pixel, so white stays exactly white and the shape keeps its edges.
    KeyedSurface& canvas = surface();
    const QImage stretched =
        picture.scaled(canvas.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    canvas.setShape(stretched);
    QPainter painter(&canvas.image());
    painter.drawImage(0, 0, stretched);
    canvas.drawn();
}

void inode_pic::drawCaption() {
    QFont font(fontName_);
    font.setPointSizeF(fontSize_);
    font = forms::pixelFont(font);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(caption_);
    KeyedSurface& canvas = surface();
    const QSize size = canvas.size();
    // Centred: a 30-wide caption on an 80-wide surface starts at x 25; the ascent is added because
    // drawText takes the baseline.
    const QPointF topLeft((size.width() - width) / 2.0, (size.height() - metrics.height()) / 2.0);
    QPainter painter(&canvas.image());
    painter.setFont(font);
    painter.setPen(forms::toQColor(color_));
    painter.drawText(topLeft + QPointF(0, metrics.ascent()), caption_);
    canvas.drawn();
}

void inode_pic::geometryChanged() {
    if (surface().size() != drawnSize_) {
        refresh();
    }
}

void inode_pic::mouseDownInput(int button, int shift, double x, double y) {
    if (!enabled()) {
        return;
    }
    // MouseDown is raised before SelectItem raises Click.
    ignoringHostErrors([&] { raiseMouseDown(button, shift, x, y); });
    SelectItem();
}

void inode_pic::mouseMoveInput(int button, int shift, double x, double y) {
    if (!enabled()) {
        return;
    }
    ignoringHostErrors([&] { raiseMouseMove(button, shift, x, y); });
    MouseIn();
}

void inode_pic::mouseUpInput(int button, int shift, double x, double y) {
    if (enabled()) {
        raiseMouseUp(button, shift, x, y);
    }
}

} // namespace qv::controls
