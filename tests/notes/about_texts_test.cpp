#include "notes/about_texts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "notes/build_settings.hpp"

namespace zanbarud {
namespace {

// The build-time settings reach the code and none is blank: a blank one would leave a button that opens
// nothing or a label with no text.
TEST(BuildSettingsTest, EverySettingIsSet) {
    const std::string_view settings[] = {
        LatestVersionAddress, ForumAddress,    ForumTitle, EducationOfficeAddress,
        EducationOfficeTitle, FeedbackAddress, CreditText};
    for (const std::string_view setting : settings) {
        EXPECT_FALSE(setting.empty());
    }
}

// The shell opens the address as given; only a mailto: address starts a mail program.
TEST(BuildSettingsTest, FeedbackIsAMailAddress) {
    EXPECT_EQ(FeedbackAddress.substr(0, 7), "mailto:");
    EXPECT_GT(FeedbackAddress.size(), 7u);
}

// Label2 carries the credit as its third line.
TEST(AboutTextsTest, Label2IsTwoFixedLinesAndTheCredit) {
    EXPECT_EQ(AboutLabel2Text(),
              std::string("هذا هو الإصدار 4.0 لبرنامج زنبرود"
                          "\r\n"
                          "نأمل موافاتنا بالملاحظات والاقتراحات لتداركها في الإصدارات المقبلة بإذن الله"
                          "\r\n") +
                  std::string(CreditText));
}

}  // namespace
}  // namespace zanbarud
