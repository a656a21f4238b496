#include "qt/qt_style.hpp"

#include <QProxyStyle>
#include <QStyleFactory>

namespace zanbarud {
namespace {

// The space between a tooltip's text and its edge, in pixels.
constexpr int kToolTipPadding = 4;

class ProgramStyle : public QProxyStyle {
  public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ToolTipLabelFrameWidth) return kToolTipPadding;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

QStyle* MakeProgramStyle() { return new ProgramStyle(); }

}  // namespace zanbarud
