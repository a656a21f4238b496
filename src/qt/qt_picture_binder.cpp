// Picture: the named picture of the resources at its own size from the top left corner. A picture box that
// holds other controls, or shows no image, paints its background; an image alone lets the window show
// through.

#include <QHash>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "qt/picture_files.hpp"
#include "qt/qt_bound_widgets.hpp"
#include "qt/qt_control_binder_kinds.hpp"
#include "qt/qt_pixel_lines.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

// A picture drawn at a scale (see picture_files.hpp), read once for the life of the program; a null image
// when the resources have no such picture.
QImage PictureImage(const QString& name, int scale) {
    static QHash<QString, QImage> cache;
    const QString file = PictureFileName(name, scale);
    const auto found = cache.constFind(file);
    if (found != cache.constEnd()) return found.value();
    const QImage image = ReadPictureResource(QStringLiteral(":/icons/") + file);
    cache.insert(file, image);
    return image;
}

class PictureWidget : public Clickable<QWidget> {
  public:
    PictureWidget(ControlBinder& binder, QWidget* parent) : Clickable<QWidget>(binder, parent) {}

    void SetImage(const QString& name) {
        name_ = !name.isEmpty() && !PictureImage(name, kPictureScales.front()).isNull() ? name : QString();
        imageSet_ = true;
        Refresh();
    }
    void SetBorder(bool border) {
        border_ = border;
        update();
    }
    void SetContainer() {
        container_ = true;
        Refresh();
    }
    // Whether it shows its background: a picture box that holds controls or shows no image (an image alone
    // shows none of its control's colours).
    bool Fills() const { return container_ || (imageSet_ && name_.isEmpty()); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const double zoom = binder_.Zoom();
        if (!name_.isEmpty()) {
            // Drawn for the screen's ratio times the zoom: at a zoom level on a screen of ratio 1 or 2 each
            // pixel of the drawing is one of the screen's.
            const double shown = devicePixelRatioF() * zoom;
            const int scale = PictureScaleFor(shown);
            const QImage image = PictureImage(name_, scale);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, std::abs(shown * 100 - scale) > 1);
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) * (zoom * 100 / scale)), image);
        }
        if (border_) PaintOutline(painter, QRectF(rect()), QColor(128, 128, 128), zoom);
    }

  private:
    void Refresh() {
        setAutoFillBackground(Fills());
        update();
    }

    QString name_;
    bool border_ = false;
    bool container_ = false;
    bool imageSet_ = false;
};

class PictureBinder : public ControlBinder {
  public:
    PictureBinder(WindowBinder& owner, Picture& picture) : ControlBinder(owner, picture) {}

    void ChildBound() override {
        if (picture_ == nullptr) return;
        const bool filled = picture_->Fills();
        picture_->SetContainer();
        if (!filled) ApplyColours();
    }

  protected:
    Picture& Model() const { return ModelAs<Picture>(); }

    QWidget* CreateWidget(QWidget* parent) override {
        picture_ = new PictureWidget(*this, parent);
        return picture_;
    }

    void ApplyProperty(Property property) override {
        switch (property) {
            case Property::Picture: {
                const bool filled = picture_->Fills();
                picture_->SetImage(ToQString(Model().Image()));
                if (picture_->Fills() && !filled) ApplyColours();
                break;
            }
            case Property::Style:
                picture_->SetBorder(Model().Border() == BorderStyle::FixedSingle);
                break;
            default:
                ControlBinder::ApplyProperty(property);
        }
    }

    void ApplyColours() override {
        if (picture_->Fills()) ApplyBackColour();
    }

  private:
    QPointer<PictureWidget> picture_;
};

}  // namespace

std::unique_ptr<ControlBinder> MakePictureBinder(WindowBinder& owner, Picture& picture) {
    return std::make_unique<PictureBinder>(owner, picture);
}

}  // namespace zanbarud
