#include "qt/qt_lazy_translator.hpp"

#include <utility>

namespace zanbarud {

LazyTranslator::LazyTranslator(QString fileName, QString directory, QObject* parent)
    : QTranslator(parent), fileName_(std::move(fileName)), directory_(std::move(directory)) {}

QString LazyTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                  int n) const {
    std::call_once(read_, [this] { (void)file_.load(fileName_, directory_); });
    return file_.translate(context, sourceText, disambiguation, n);
}

bool LazyTranslator::Loaded() const { return !file_.isEmpty(); }

}  // namespace zanbarud
