#include "qt/qt_style.hpp"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <cmath>
#include <vector>

#include "qt/qt_fonts.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

// The space between a tooltip's text and its edge, in pixels.
constexpr int kToolTipPadding = 4;
// The windows' buttons come in a few sets of colours; a palette beyond these is drawn with as it is.
constexpr std::size_t kSharedPalettes = 32;

class ProgramStyle : public QProxyStyle {
  public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void SetZoom(double zoom) { zoom_ = zoom; }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // Every size the style gives grows with the zoom, so that a zoomed window keeps its proportions.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ToolTipLabelFrameWidth) return ZoomedPixels(kToolTipPadding, zoom_);
        return ZoomedPixels(QProxyStyle::pixelMetric(metric, option, widget), zoom_);
    }

    // Fusion keeps a button's bevel in the pixmap cache under the key of the palette it is drawn with, which
    // is its widget's own: buttons of the same size and colours each drew the same bevel (the eight panel
    // buttons, 0.3 M instructions each at start-up). Drawn with one palette for each set of colours, they
    // share it.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != PE_PanelButtonCommand || button == nullptr) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionButton shared = *button;
        shared.palette = SharedPalette(button->palette);
        QProxyStyle::drawPrimitive(element, &shared, painter, widget);
    }

  private:
    // The palette of the same colours as `palette` that was drawn with first.
    QPalette SharedPalette(const QPalette& palette) const {
        for (const QPalette& known : palettes_) {
            if (known == palette) return known;
        }
        if (palettes_.size() < kSharedPalettes) palettes_.push_back(palette);
        return palette;
    }

    double zoom_ = 1;
    mutable std::vector<QPalette> palettes_;
};

}  // namespace

QStyle* MakeProgramStyle() { return new ProgramStyle(); }

void ZoomProgramLook(double zoom) {
    if (auto* style = dynamic_cast<ProgramStyle*>(QApplication::style())) style->SetZoom(zoom);
    QFont font = QApplication::font();
    font.setPixelSize(FontPixelSize(kProgramFontPoints, zoom));
    QApplication::setFont(font);
}

}  // namespace zanbarud
