#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "program_fixture.hpp"

namespace zanbarud {
namespace {

using testing::ProgramTest;

// The rate box offers its three entries only: typed letters and digits choose nothing and reach neither the
// box nor the switch's caption, which with its tooltip names the rate in force.
TEST_F(ProgramTest, RateBoxTakesNoTypedTextAndTheSwitchNamesTheRateInForce) {
    auto* rate = As<QComboBox>("Combo12");
    auto* toggle = As<QPushButton>("Check1");
    ASSERT_NE(rate, nullptr);
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(rate->isEditable());
    EXPECT_EQ(toggle->toolTip(), QString::fromUtf8("إضافة 15% على الصافي"));

    QTest::keyClicks(rate, "abc99");
    EXPECT_EQ(rate->currentText(), QString("15%"));
    EXPECT_EQ(toggle->text(), QString("+15%"));

    // The first entry, as a user picks it from the list.
    rate->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(rate, Qt::Key_Home);
    EXPECT_EQ(Main().Find("Combo12")->DisplayText(), "5%");
    EXPECT_EQ(toggle->text(), QString("+5%"));
    EXPECT_EQ(toggle->toolTip(), QString::fromUtf8("إضافة 5% على الصافي"));
}

}  // namespace
}  // namespace zanbarud
