#include "ui/print_follow_up.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace zanbarud {
namespace {

// Whatever way a page misses the paper, the user still gets it as a file, and hears why where the file
// dialog alone would mislead; a preview that never opened offers nothing in its place.
TEST(PrintFollowUpTest, APageThatMissesThePaperIsOfferedAsAFileAfterAWordOnWhy) {
    struct Row {
        PrintRoute route;
        PrintOutcome outcome;
        std::string_view warning;
        bool offerPdf;
    };
    const Row rows[] = {
        {PrintRoute::Printer, PrintOutcome::Printed, "", false},
        {PrintRoute::Preview, PrintOutcome::Printed, "", false},
        {PrintRoute::Preview, PrintOutcome::NotPrinted, "", false},
        // No printer at all: the file is the only page there is, and nothing went wrong.
        {PrintRoute::Printer, PrintOutcome::NoPrinter, "", true},
        {PrintRoute::Printer, PrintOutcome::Failed, "تعذرت الطباعة على الطابعة", true},
        {PrintRoute::Preview, PrintOutcome::Failed, "تعذرت الطباعة على الطابعة", true},
        {PrintRoute::Printer, PrintOutcome::NoPrintModule, "تعذرت الطباعة: وحدة الطباعة غير متاحة", true},
        {PrintRoute::Preview, PrintOutcome::NoPrintModule,
         "تعذر فتح المعاينة قبل الطباعة: وحدة الطباعة غير متاحة", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.route) * 10 + static_cast<int>(row.outcome));
        const PrintFollowUp next = FollowUpOf(row.route, row.outcome);
        EXPECT_EQ(next.warning, row.warning);
        EXPECT_EQ(next.offerPdf, row.offerPdf);
    }
}

}  // namespace
}  // namespace zanbarud
