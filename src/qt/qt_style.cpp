#include "qt/qt_style.hpp"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QStyleFactory>
#include <cmath>

#include "qt/qt_fonts.hpp"
#include "qt/qt_text.hpp"

namespace zanbarud {
namespace {

// The space between a tooltip's text and its edge, in pixels.
constexpr int kToolTipPadding = 4;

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

  private:
    double zoom_ = 1;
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
