/*
 * Converts text and positions between the model's UTF-8 with CR LF breaks and Qt's UTF-16 with LF.
 * The index functions walk the string from its start and skip low surrogates, so that a surrogate
 * pair counts once. A position past the end gives the end.
 */
#include "qt/qt_text.hpp"

namespace zanbarud {

QString ToDisplayText(std::string_view text) {
    QString result = ToQString(text);
    // CR LF goes first: replacing single CRs before it would turn one break into two.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

std::string FromDisplayText(const QString& text) {
    QString copy = text;
    copy.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // Expects breaks without CR, as CR LF would become CR CR LF here.
    copy.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return ToUtf8(copy);
}

int CodePointIndex(const QString& text, int utf16Index) {
    int count = 0;
    const int end = std::min(utf16Index, static_cast<int>(text.size()));
    for (int i = 0; i < end; ++i) {
        // The second half of a surrogate pair does not start a character.
        if (!text.at(i).isLowSurrogate()) ++count;
    }
    return count;
}

int Utf16Index(const QString& text, int codePointIndex) {
    int seen = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isLowSurrogate()) continue;
        if (seen == codePointIndex) return i;
        ++seen;
    }
    return static_cast<int>(text.size());
}

int ModelIndexFromDisplay(const QString& display, int utf16Index) {
    int model = 0;
    const int end = std::min(utf16Index, static_cast<int>(display.size()));
    for (int i = 0; i < end; ++i) {
        const QChar c = display.at(i);
        if (c.isLowSurrogate()) continue;
        model += (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator) ? 2 : 1;
    }
    return model;
}

int DisplayIndexFromModel(const QString& display, int modelIndex) {
    int model = 0;
    for (int i = 0; i < display.size(); ++i) {
        const QChar c = display.at(i);
        if (c.isLowSurrogate()) continue;
        // A position between CR and LF has no match in the widget: for "a\nb", model index 2 gives
        // 2, just after the break.
        if (model >= modelIndex) return i;
        model += (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator) ? 2 : 1;
    }
    return static_cast<int>(display.size());
}

}  // namespace zanbarud
