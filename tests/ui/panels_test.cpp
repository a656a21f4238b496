// The eight calculator panels of the main window, driven as the main window's selections drive them and
// as a user does: list clicks, keys typed into the fields, clicks and double clicks on the figures.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control_lookup.hpp"
#include "model/catalogue.hpp"
#include "model/mandate_rates.hpp"
#include "model/numbers.hpp"
#include "model/program_version.hpp"
#include "model/rank_parameters.hpp"
#include "pay/step_details.hpp"
#include "pay/step_ladder.hpp"
#include "platform/application.hpp"
#include "platform/controls.hpp"
#include "platform/fakes.hpp"
#include "platform/utf8.hpp"
#include "platform/window.hpp"
#include "ui/addition_panel.hpp"
#include "ui/form1_texts.hpp"
#include "ui/gratuity_panel.hpp"
#include "ui/leave_panel.hpp"
#include "ui/main_window_state.hpp"
#include "ui/mandate_panel.hpp"
#include "ui/overtime_panel.hpp"
#include "ui/pension_panel.hpp"
#include "ui/percentage_panel.hpp"
#include "ui/settlement_panel.hpp"

namespace zanbarud {
namespace {

// The selection as the main window would hold it: sector, scale, rank, ladder, step and the step details.
class FakeMainWindow : public MainWindowState {
  public:
    int SectorPosition() const override { return sectorPosition; }
    int SectorCode() const override { return sectorCode; }
    std::optional<int> ScaleCode() const override { return scaleCode; }
    int RankPosition() const override { return rankPosition; }
    std::string_view RankName() const override { return rankName; }
    int StepIndex() const override { return step; }
    const std::vector<std::string>& LadderBasics() const override { return ladder; }
    std::string_view DetailCell(int index) const override {
        if (index < 0 || index >= static_cast<int>(cells.size())) return {};
        return cells[static_cast<std::size_t>(index)];
    }
    void SelectRankAt(int) override {}
    void SelectStepAt(int) override {}

    int sectorPosition = -1;
    int sectorCode = 0;
    std::optional<int> scaleCode;
    int rankPosition = -1;
    int rankOwnCode = 0;
    std::string rankName;
    int step = -1;
    std::vector<std::string> ladder;
    std::array<std::string, 20> cells{};
};

constexpr int kGeneralSector = 0;    // "عام"
constexpr int kEducationSector = 1;  // "تعليم"
constexpr int kHealthSector = 2;     // "الصحي"
constexpr int kMilitarySector = 3;   // "العسكري"
constexpr int kJudgesSector = 4;     // "القضاة والتحقيق"

constexpr int kCivilServantScale = 1;  // "موظف رسمي"
constexpr int kWorkersScale = 3;       // "عمـال"
constexpr int kTeachersScale = 7;      // "كادر المدرسين"
constexpr int kConsultantScale = 91;   // "طبيب استشاري"
constexpr int kOfficersScale = 100;    // "الضباط"
constexpr int kJudgesScale = 102;      // "القضاة"

constexpr int kSixthRank = 5;  // "المرتبة السادسة": 4390 + (step − 1) × 265, transport 600

// Types a text key by key, as the keyboard sends it (one code point per key).
void Type(TextBox& box, std::string_view keys) {
    for (std::size_t at = 0; at < keys.size();) {
        const int code = DecodeUtf8(keys, at);
        if (code < 0) {
            ADD_FAILURE() << "keys that are not UTF-8: " << keys;
            return;
        }
        box.TypeKey(code);
    }
}

class PanelsTest : public ::testing::Test {
  protected:
    PanelsTest() {
        // The main window's start-up, as far as it concerns the panels.
        addition.SelectNoAbsence();
        overtime.FillDayLists();
        SelectSector(kGeneralSector);
        SelectScale(kCivilServantScale);
        SelectRank(0);
        mandate.FillDays();
        settlement.SectorSelected();
        gratuity.FillTeacherYears();
        settlement.SelectNoMonths();
        pension.SelectNoMonths();
        addition.SetRateText("10%");
        percentage.SetRateText("10%");
    }

    template <class T>
    T& Get(std::string_view name) {
        return testing::Require<T>(form, name);
    }
    TextBox& Field(std::string_view name) { return Get<TextBox>(name); }
    Label& Cell(std::string_view name) { return Get<Label>(name); }
    ComboBox& List(std::string_view name) { return Get<ComboBox>(name); }
    std::string Shown(std::string_view name) { return std::string(form.Find(name)->DisplayText()); }

    // A user's entry: the click on the field (which selects or empties it), then the keys.
    void Enter(std::string_view name, std::string_view keys) {
        TextBox& box = Field(name);
        box.Click();
        Type(box, keys);
    }
    void Choose(std::string_view list, std::string_view entry) {
        ComboBox& combo = List(list);
        for (int i = 0; i < combo.ListCount(); ++i) {
            if (combo.List(i) == entry) {
                combo.ClickItem(i);
                return;
            }
        }
        ADD_FAILURE() << list << " has no entry " << entry;
    }

    // The sector selection refills the two years lists.
    void SelectSector(int position) {
        host.sectorPosition = position;
        host.sectorCode = ListSectors()[static_cast<std::size_t>(position)].code;
        pension.SectorSelected();
        settlement.SectorSelected();
    }
    void SelectScale(std::optional<int> scaleCode) { host.scaleCode = scaleCode; }

    // The rank selection builds the ladder and selects its first step.
    void SelectRank(int position) {
        const std::vector<Rank> ranks = ListRanks(*host.scaleCode);
        const Rank& rank = ranks.at(static_cast<std::size_t>(position));
        host.rankPosition = position;
        host.rankOwnCode = rank.code;
        host.rankName = std::string(rank.name);
        const RankCode code = ComposeRankCode(*host.scaleCode, rank.code);
        const RankParameters parameters = LookupRankParameters(code, 0).value_or(RankParameters{});
        host.ladder.clear();
        for (const StepRow& row : BuildStepLadder(parameters, *host.scaleCode, code, host.sectorCode)) {
            host.ladder.push_back(row.Basic);
        }
        SelectStep(0);
    }

    // The main window's step selection, in its order.
    void SelectStep(int k) {
        host.step = k;
        const SelectedStep selected = ComputeSelectedStep(host.sectorCode, *host.scaleCode, host.rankPosition,
                                                          host.rankOwnCode, host.ladder, k, costOfLivingRate);
        const StepDetails& details = selected.Details;
        host.cells = {};
        host.cells[0] = details.StepNumber;
        host.cells[1] = details.BasicSalary;
        host.cells[2] = details.HourValue;
        host.cells[3] = details.TransportAllowance;
        host.cells[4] = details.AnnualIncrement;
        host.cells[5] = details.InternalMandateAllowance;
        host.cells[8] = details.RetirementDeduction;
        host.cells[7] = details.NetSalary;

        mandate.ClearRates();
        gratuity.SetBasicSalary(details.BasicSalary);
        if (selected.Rates) mandate.SetRates(*selected.Rates);
        mandate.StepSelected();
        settlement.StepSelected();
        pension.StepSelected();
        addition.StepSelected();
        gratuity.StepSelected();
        overtime.StepSelected();

        host.cells[19] = details.CostOfLivingAmount;
        percentage.SetCostOfLivingAmount(details.CostOfLivingAmount);
        host.cells[18] = details.NetWithCostOfLiving;
        leave.SetBasicSalary(details.BasicSalary);
        percentage.SetFirstSalaryAndBasic(FormatNumber(ParseNumber(host.ladder.front())),
                                          details.BasicSalary);
    }

    // A row clicked in the visible ladder: the step selection, then the tail of the addition panel.
    void ClickLadderRow(int k) {
        SelectStep(k);
        addition.LadderRowChosen();
    }

    // A panel button: the gratuity sub-panel and its unrounded total.
    void PressPanelButton() { gratuity.PanelChosen(); }

    // "المرتبة السادسة" of "موظف رسمي", step 5: basic 5450, transport 600.
    void SelectSixthRankStep5() {
        SelectRank(kSixthRank);
        ClickLadderRow(4);
    }

    FakeServices fakes;
    Application app;
    Window form{app, "Form1"};
    FakeMainWindow host;
    double costOfLivingRate = 0.10;
    MandatePanel mandate{form, host, fakes.services};
    SettlementPanel settlement{form, host, fakes.services};
    PensionPanel pension{form, host, fakes.services};
    AdditionPanel addition{form, host, fakes.services};
    GratuityPanel gratuity{form, host, fakes.services};
    OvertimePanel overtime{form, host, fakes.services};
    PercentagePanel percentage{form, host, fakes.services};
    LeavePanel leave{form, host, fakes.services};
};

// ---- Frames and layout

TEST_F(PanelsTest, FramesWaitOutOfViewWithTheirCaptionsWidthsAndTops) {
    struct Row {
        CalculatorPanel* panel;
        std::string_view name;
        std::string_view caption;
        double width;
        double top;
    };
    const std::array<Row, 8> rows = {{
        {&mandate, "Frame2", "الانتدابات", 2655, 4080},
        {&settlement, "Frame3", "تصفية الاستحقاقات", 2655, 4320},
        {&pension, "Frame4", "الراتب التقاعدي", 2655, 4080},
        {&addition, "Frame16", "", 3615, 3480},
        {&gratuity, "Frame7", "مكافأة نهاية الخدمة", 2775, 3720},
        {&overtime, "Frame8", "خارج دوام", 2895, 3720},
        {&percentage, "Frame10", "حسابات على الراتب الأساسي للدرجة المحددة  ", 3735, 3480},
        {&leave, "Frame11", "تعويض الإجازات", 2655, 4200},
    }};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Frame& frame = row.panel->PanelFrame();
        EXPECT_EQ(&frame, form.Find(row.name));
        EXPECT_EQ(frame.Caption(), row.caption);
        EXPECT_EQ(frame.Width(), row.width);
        EXPECT_EQ(frame.Top(), row.top);
        EXPECT_EQ(frame.Left(), -row.width);
        // The window is 7170 twips high with its title bar; the frame must end above its lower edge.
        EXPECT_LE(frame.Top() + frame.Height(), 6700);
    }
}

TEST_F(PanelsTest, EveryControlLiesInsideItsContainer) {
    int checked = 0;
    for (const Control* control : form.Controls()) {
        const Control* container = control->Container();
        if (container == nullptr) continue;
        SCOPED_TRACE(control->Name());
        EXPECT_GE(control->Left(), 0);
        EXPECT_GE(control->Top(), 0);
        EXPECT_LE(control->Left() + control->Width(), container->Width());
        EXPECT_LE(control->Top() + control->Height(), container->Height());
        EXPECT_GT(control->Width(), 0);
        EXPECT_GT(control->Height(), 0);
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

TEST_F(PanelsTest, NoTwoVisibleControlsOfOneContainerOverlap) {
    const std::vector<Control*>& controls = form.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = *controls[i];
            const Control& b = *controls[j];
            if (a.Container() == nullptr || a.Container() != b.Container() || !a.Visible() || !b.Visible()) {
                continue;
            }
            const bool apart = a.Left() + a.Width() <= b.Left() || b.Left() + b.Width() <= a.Left() ||
                               a.Top() + a.Height() <= b.Top() || b.Top() + b.Height() <= a.Top();
            EXPECT_TRUE(apart) << a.Name() << " overlaps " << b.Name();
        }
    }
}

TEST_F(PanelsTest, CaptionsFitOnOneLine) {
    // About 65 twips a character of 8.25 pt text; a caption that wraps is given the height of two lines.
    constexpr double kTwipsPerCharacter = 65;
    SelectSixthRankStep5();
    Enter("Text4", "20");
    PressPanelButton();  // Label24 at its widest: 19983.3333333333
    int checked = 0;
    for (const Control* control : form.Controls()) {
        const auto* label = dynamic_cast<const Label*>(control);
        const bool wraps = label != nullptr && label->WordWrap();
        std::string_view text = control->DisplayText();
        if (control->Kind() == ControlKind::Frame || control->Kind() == ControlKind::ComboBox ||
            text.empty()) {
            continue;
        }
        SCOPED_TRACE(control->Name());
        const double needed = CountCharacters(text) * kTwipsPerCharacter;
        EXPECT_LE(needed, control->Width() * (wraps ? control->Height() / 240 : 1)) << text;
        ++checked;
    }
    EXPECT_GT(checked, 80);
}

TEST_F(PanelsTest, HeadingsStandRightOfTheirValues) {
    // Right to left: a row's heading on the right, its figure on the left.
    const std::array<std::pair<std::string_view, std::string_view>, 9> pairs = {{
        {"Label3(9)", "Label3(0)"},
        {"Label6(0)", "Label5"},
        {"Label6(3)", "Label7"},
        {"Label6(9)", "Label24"},
        {"Label6(16)", "Label028"},
        {"Label6(18)", "Label8"},
        {"Label6(45)", "Label36"},
        {"Label6(35)", "Text8"},
        {"Label6(41)", "Text12"},
    }};
    for (const auto& [heading, value] : pairs) {
        SCOPED_TRACE(heading);
        EXPECT_GE(form.Find(heading)->Left(), form.Find(value)->Left() + form.Find(value)->Width());
    }
}

// ---- Mandate (Frame2)

TEST_F(PanelsTest, MandateGridMultipliesTheKeptRatesByTheDays) {
    struct Row {
        MandateRates rates;
        std::string_view days;
        std::array<std::string_view, 6> cells;  // Label3(0) … Label3(5)
    };
    const std::array<Row, 5> rows = {{
        {{240, 360, 20, 20}, "1", {"240", "360", "20", "20", "260", "380"}},
        {{240, 360, 20, 20}, "10", {"2400", "3600", "200", "200", "2600", "3800"}},
        {{113, 282.5, 5, 10}, "3", {"339", "847.5", "15", "30", "354", "877.5"}},
        {{113, 169, 13.33, 13.33}, "7", {"791", "1183", "93.31", "93.31", "884.31", "1276.31"}},
        {{1125, 1875, 0, 500}, "120", {"135000", "225000", "0", "60000", "135000", "285000"}},
    }};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.days);
        mandate.ClearRates();
        mandate.SetRates(row.rates);
        // Twice: the totals never overwrite the kept rates.
        for (int pass = 0; pass < 2; ++pass) {
            Choose("Combo4", row.days);
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(Cell(IndexedName("Label3", i)).Caption(), row.cells[i]) << i;
        }
    }
}

TEST_F(PanelsTest, MandateFollowsTheStepSelectionAndKeepsTheDays) {
    EXPECT_EQ(List("Combo4").ListCount(), 120);
    EXPECT_EQ(List("Combo4").Text(), "1");
    SelectSixthRankStep5();
    const std::array<std::string_view, 6> oneDay = {"240", "360", "20", "20", "260", "380"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Cell(IndexedName("Label3", i)).Caption(), oneDay[i]) << i;

    Choose("Combo4", "10");
    SelectStep(6);
    EXPECT_EQ(List("Combo4").Text(), "10");
    EXPECT_EQ(Cell("Label3(4)").Caption(), "2600");
    EXPECT_EQ(Cell("Label3(5)").Caption(), "3800");
}

TEST_F(PanelsTest, MandateWithoutRatesShowsZeroEverywhere) {
    SelectSector(kJudgesSector);
    SelectScale(103);  // "هيئة التحقيق والادعاء العام" has no mandate rates
    SelectRank(0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Cell(IndexedName("Label3", i)).Caption(), "0") << i;
        EXPECT_EQ(Cell(IndexedName("Label3", i)).Tag(), "") << i;
    }
}

// ---- Settlement (Frame3)

TEST_F(PanelsTest, SettlementThroughTheYearsAndMonthsLists) {
    struct Row {
        int sector;
        int scale;
        int step;  // from 0
        std::string_view years;
        std::string_view months;
        std::string_view result;
    };
    const std::array<Row, 14> rows = {{
        {kGeneralSector, kCivilServantScale, 4, "5", "3", "34335"},
        {kGeneralSector, kCivilServantScale, 4, "9", "11", "64855"},
        {kGeneralSector, kCivilServantScale, 4, "10", "0", "71940"},
        {kGeneralSector, kCivilServantScale, 4, "12", "6", "89925"},
        {kMilitarySector, kOfficersScale, 0, "3", "0", "15401.25"},
        {kMilitarySector, kOfficersScale, 0, "3", "6", "18215.62"},
        {kMilitarySector, kOfficersScale, 14, "2", "0", "8351.25"},
        {kMilitarySector, kOfficersScale, 0, "4", "6", "29317.5"},
        {kMilitarySector, kOfficersScale, 0, "6", "0", "78180"},
        {kMilitarySector, kOfficersScale, 0, "10", "0", "130300"},
        {kMilitarySector, kOfficersScale, 0, "10", "1", "131928.75"},
        {kJudgesSector, kJudgesScale, 0, "10", "5", "0"},
        {kJudgesSector, 103, 0, "24", "11", "0"},
        {kGeneralSector, kCivilServantScale, 4, "1", "0", "6540"},
    }};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.scale << " step " << row.step + 1 << " " << row.years << "y "
                                          << row.months << "m");
        SelectSector(row.sector);
        SelectScale(row.scale);
        // The general-sector rank of the examples is the sixth; the officers' is "ملازم".
        SelectRank(row.scale == kCivilServantScale ? kSixthRank : 0);
        SelectStep(row.step);
        Choose("Combo9", row.months);
        Choose("Combo5", row.years);
        EXPECT_EQ(Cell("Label5").Caption(), row.result);
    }
}

TEST_F(PanelsTest, SettlementYearsListFollowsTheSector) {
    EXPECT_EQ(List("Combo5").ListCount(), 24);
    EXPECT_EQ(List("Combo9").ListCount(), 12);
    EXPECT_EQ(List("Combo9").Text(), "0");
    Choose("Combo5", "7");
    SelectSector(kMilitarySector);
    EXPECT_EQ(List("Combo5").ListCount(), 17);
    EXPECT_EQ(List("Combo5").List(16), "17");
    EXPECT_EQ(List("Combo5").Text(), "1");
    SelectSector(kEducationSector);
    EXPECT_EQ(List("Combo5").ListCount(), 24);
    EXPECT_EQ(List("Combo5").Text(), "1");
}

TEST_F(PanelsTest, SettlementWritesZeroBeforeEachResult) {
    SelectSixthRankStep5();
    std::vector<std::string> written;
    Label& label5 = Cell("Label5");
    label5.OnChange = [&] { written.push_back(label5.Caption()); };
    Choose("Combo5", "5");
    Choose("Combo9", "3");
    EXPECT_EQ(written, (std::vector<std::string>{"0", "32700", "0", "34335"}));
}

// ---- Pension (Frame4)

TEST_F(PanelsTest, PensionThroughTheYearsAndMonthsLists) {
    struct Row {
        int sector;
        int scale;
        int rank;
        int step;
        std::string_view years;
        std::string_view months;
        std::string_view pension;
        std::string_view warning;
    };
    const std::string_view warn = "سنوات الخدمة تختلف عن الدرجة";
    const std::array<Row, 8> rows = {{
        {kGeneralSector, kCivilServantScale, kSixthRank, 4, "25", "0", "3406.25", ""},
        {kGeneralSector, kCivilServantScale, kSixthRank, 4, "25", "6", "3474.38", ""},
        {kGeneralSector, kCivilServantScale, kSixthRank, 4, "40", "0", "5450", ""},
        {kMilitarySector, kOfficersScale, 0, 0, "20", "6", "3815.93", ""},
        {kMilitarySector, kOfficersScale, 0, 0, "35", "0", "6515", ""},
        {kMilitarySector, kOfficersScale, 0, 4, "20", "0", "4477.14",
         ""},  // never a warning for the military
        {kEducationSector, kTeachersScale, 0, 4, "20", "0", "2452.5", warn},
        {kEducationSector, kTeachersScale, 0, 19, "20", "0", "4575", ""},
    }};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.scale << " step " << row.step + 1 << " " << row.years << "y "
                                          << row.months << "m");
        SelectSector(row.sector);
        SelectScale(row.scale);
        SelectRank(row.rank);
        SelectStep(row.step);
        Choose("Combo10", row.months);
        Choose("Combo6", row.years);
        EXPECT_EQ(Cell("Label7").Caption(), row.pension);
        EXPECT_EQ(Cell("Label11").Caption(), row.warning);
    }
}

TEST_F(PanelsTest, PensionLastYearsEntryDropsAndLocksTheMonths) {
    SelectSixthRankStep5();
    ComboBox& months = List("Combo10");
    Choose("Combo10", "6");
    Choose("Combo6", "40");
    EXPECT_FALSE(months.Enabled());
    EXPECT_EQ(months.Text(), "0");
    EXPECT_EQ(Cell("Label7").Caption(), "5450");

    Choose("Combo6", "39");
    EXPECT_TRUE(months.Enabled());
    EXPECT_EQ(Cell("Label7").Caption(), "5313.75");
    Choose("Combo10", "6");
    EXPECT_EQ(Cell("Label7").Caption(), "5381.88");

    // The military list ends at 35.
    SelectSector(kMilitarySector);
    SelectScale(kOfficersScale);
    SelectRank(0);
    EXPECT_EQ(List("Combo6").Text(), "18");
    EXPECT_TRUE(months.Enabled());
    Choose("Combo6", "35");
    EXPECT_FALSE(months.Enabled());
}

TEST_F(PanelsTest, PensionYearsListFollowsTheSector) {
    EXPECT_EQ(List("Combo6").ListCount(), 21);
    EXPECT_EQ(List("Combo6").Text(), "20");
    SelectSector(kMilitarySector);
    EXPECT_EQ(List("Combo6").ListCount(), 18);
    EXPECT_EQ(List("Combo6").List(0), "18");
    EXPECT_EQ(List("Combo6").List(17), "35");
}

// ---- Gratuity (Frame7)

TEST_F(PanelsTest, GratuitySubPanelFollowsSectorAndScale) {
    struct Row {
        int sector;
        std::optional<int> scale;
        std::string_view shown;
    };
    const std::array<Row, 6> rows = {{
        {kGeneralSector, kCivilServantScale, "Picture1"},
        {kGeneralSector, kWorkersScale, "Picture2"},
        {kGeneralSector, std::nullopt, "Picture1"},
        {kEducationSector, kTeachersScale, "Picture3"},
        {kHealthSector, kConsultantScale, "Picture3"},
        {kMilitarySector, kOfficersScale, "Picture3"},
    }};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        host.sectorPosition = row.sector;
        host.scaleCode = row.scale;
        PressPanelButton();
        for (std::string_view picture : {"Picture1", "Picture2", "Picture3"}) {
            EXPECT_EQ(form.Find(picture)->Visible(), picture == row.shown) << picture;
        }
    }
}

TEST_F(PanelsTest, FixedGratuityRoundedOnChangeUnroundedAfterAPanelSwitch) {
    SelectSixthRankStep5();
    Enter("Text4", "20");
    EXPECT_EQ(Cell("Label27").Caption(), "16350");
    EXPECT_EQ(Cell("Label28").Caption(), "3633.33");
    EXPECT_EQ(Cell("Label24").Caption(), "19983.33");

    PressPanelButton();
    EXPECT_EQ(Cell("Label24").Caption(), "19983.3333333333");
    // The next step selection writes the rounded total again.
    SelectStep(4);
    EXPECT_EQ(Cell("Label24").Caption(), "19983.33");

    PressPanelButton();
    Type(Field("Text4"), "0");  // 200 days
    EXPECT_EQ(Cell("Label24").Caption(), "52683.33");

    // A click empties the days: the award alone remains.
    Field("Text4").Click();
    EXPECT_EQ(Field("Text4").Text(), "");
    EXPECT_EQ(Cell("Label28").Caption(), "0");
    EXPECT_EQ(Cell("Label24").Caption(), "16350");
}

TEST_F(PanelsTest, WorkerGratuityByYearsMonthsLeaveAndResignation) {
    struct Row {
        std::string_view years;
        std::string_view months;
        std::string_view leave;
        bool resigned;
        std::string_view compensation;
        std::string_view net;
    };
    const std::array<Row, 7> rows = {{
        {"3", "6", "10", false, "1000", "6250"},
        {"3", "6", "10", true, "1000", "2500"},
        {"8", "0", "0", true, "0", "11000"},
        {"12", "4", "0", true, "0", "28500"},
        {"12", "4", "0", false, "0", "29500"},
        {"1", "0", "10", true, "1000", "1000"},
        {"0", "0", "0", false, "0", "0"},
    }};
    gratuity.SetBasicSalary("3000");
    CheckBox& resigned = Get<CheckBox>("Check01");
    EXPECT_EQ(resigned.Value(), 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << row.years << "y " << row.months << "m " << row.leave << "d " << row.resigned);
        Enter("Text05", row.years);
        Enter("Text04", row.months);
        Enter("Text10", row.leave);
        if ((resigned.Value() != 0) != row.resigned) resigned.Click();
        EXPECT_EQ(Cell("Label43").Caption(), row.compensation);
        EXPECT_EQ(Cell("Label028").Caption(), row.net);
    }
}

TEST_F(PanelsTest, WorkerGratuityFollowsTheBasicSalaryOnlyWhenItChanges) {
    gratuity.SetBasicSalary("3000");
    Enter("Text05", "3");
    Enter("Text04", "6");
    Enter("Text10", "10");
    Get<CheckBox>("Check01").Click();
    EXPECT_EQ(Cell("Label028").Caption(), "6250");

    int recomputations = 0;
    Label& net = Cell("Label028");
    net.OnChange = [&] { ++recomputations; };
    gratuity.SetBasicSalary("3000");
    EXPECT_EQ(recomputations, 0);
    gratuity.SetBasicSalary("6000");
    EXPECT_EQ(Cell("Label027").Caption(), "6000");
    EXPECT_EQ(net.Caption(), "12500");
}

TEST_F(PanelsTest, WorkerMonthsAreCappedAtEleven) {
    gratuity.SetBasicSalary("3000");
    Get<CheckBox>("Check01").Click();  // not resigned: the months count
    Enter("Text05", "3");
    Enter("Text04", "15");
    EXPECT_EQ(Field("Text04").Text(), "11");
    // 4500 + 3000 / 2 / 12 × 11
    EXPECT_EQ(Cell("Label028").Caption(), "5875");
    Enter("Text04", "11");
    EXPECT_EQ(Field("Text04").Text(), "11");
}

TEST_F(PanelsTest, TeacherGratuityOnlyUnderTheTeachersScale) {
    EXPECT_EQ(List("Combo7").ListCount(), 41);
    EXPECT_EQ(List("Combo7").ListIndex(), -1);
    SelectSector(kEducationSector);
    SelectScale(kTeachersScale);
    SelectRank(0);
    const std::array<std::pair<std::string_view, std::string_view>, 6> rows = {{{"12", "8400"},
                                                                                {"16", "16000"},
                                                                                {"25", "37500"},
                                                                                {"30", "60000"},
                                                                                {"31", "93000"},
                                                                                {"50", "150000"}}};
    for (const auto& [years, award] : rows) {
        Choose("Combo7", years);
        EXPECT_EQ(Cell("Label8").Caption(), award) << years;
    }
    // Another scale: the click leaves the figure, and so does a step selection.
    SelectScale(6);
    SelectRank(0);
    Choose("Combo7", "12");
    EXPECT_EQ(Cell("Label8").Caption(), "150000");
}

// ---- Overtime (Frame8)

TEST_F(PanelsTest, OvertimeWorkedExample) {
    SelectSixthRankStep5();
    Choose("Combo8(0)", "10");
    EXPECT_EQ(Field("Text2(0)").Text(), "1");
    Enter("Text2(0)", "3");
    EXPECT_EQ(Field("Text2(1)").Text(), "30");
    EXPECT_EQ(Cell("Label34").Caption(), "1054.84");
    Choose("Combo8(1)", "2");
    Enter("Text2(2)", "5");
    EXPECT_EQ(Field("Text2(3)").Text(), "10");
    EXPECT_EQ(Cell("Label35").Caption(), "351.61");
    EXPECT_EQ(Cell("Label3(19)").Caption(), "1406.45");
    EXPECT_EQ(Cell("Label3(21)").Caption(), "240");
    EXPECT_EQ(Cell("Label3(16)").Caption(), "1646.45");

    Get<CommandButton>("Command3").Click();
    EXPECT_EQ(fakes.clipboard.Text(), "المرتبة السادسة\t5450\t600\t1406.45\t240\t1646.45");
    EXPECT_EQ(fakes.clipboard.Clears(), 1);
    EXPECT_TRUE(fakes.messages.Shown().empty());

    // Another step keeps the hours and days and pays at the new basic salary (5715).
    SelectStep(5);
    EXPECT_EQ(Field("Text2(0)").Text(), "3");
    EXPECT_EQ(Field("Text2(1)").Text(), "30");
    EXPECT_EQ(List("Combo8(0)").Text(), "10");
    EXPECT_EQ(Cell("Label34").Caption(), "1106.13");
    EXPECT_EQ(Cell("Label3(19)").Caption(), "1474.84");
    EXPECT_EQ(Cell("Label3(16)").Caption(), "1714.84");
}

TEST_F(PanelsTest, OvertimeHoursPerDayAreCappedAtSeven) {
    SelectSixthRankStep5();
    Choose("Combo8(0)", "10");
    Enter("Text2(0)", "9");
    EXPECT_EQ(Field("Text2(0)").Text(), "7");
    EXPECT_EQ(Field("Text2(1)").Text(), "70");
    EXPECT_EQ(Cell("Label34").Caption(), "2461.29");
    Choose("Combo8(1)", "1");
    Enter("Text2(2)", "7.5");
    EXPECT_EQ(Field("Text2(2)").Text(), "7");
    EXPECT_EQ(Field("Text2(3)").Text(), "7");
}

TEST_F(PanelsTest, OvertimeDayChoiceSettlesTheHoursField) {
    SelectSixthRankStep5();
    struct Row {
        std::string_view hoursBefore;  // empty: leave the field as it is
        std::string_view days;
        std::string_view hoursAfter;
    };
    const std::array<Row, 4> rows = {{{"0", "4", "1"}, {"5", "4", "5"}, {"", "0", "0"}, {"", "3", "1"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.hoursBefore << " then " << row.days << " days");
        if (!row.hoursBefore.empty()) Enter("Text2(0)", row.hoursBefore);
        Choose("Combo8(0)", row.days);
        EXPECT_EQ(Field("Text2(0)").Text(), row.hoursAfter);
        EXPECT_EQ(Field("Text2(1)").Text(),
                  FormatNumber(ParseNumber(row.days) * ParseNumber(row.hoursAfter)));
    }
    // The holiday row is settled on a click of either list.
    EXPECT_EQ(Field("Text2(2)").Text(), "0");
}

TEST_F(PanelsTest, OvertimeTotalHoursTypedByHandPayUntilTheNextRowChange) {
    SelectSixthRankStep5();
    Choose("Combo8(0)", "10");
    Enter("Text2(1)", "12");
    EXPECT_EQ(Cell("Label34").Caption(), "421.94");
    EXPECT_EQ(Field("Text2(0)").Text(), "1");
    Enter("Text2(0)", "2");
    EXPECT_EQ(Field("Text2(1)").Text(), "20");
    EXPECT_EQ(Cell("Label34").Caption(), "703.23");
}

// ---- Percentages (Frame10)

TEST_F(PanelsTest, PercentagesWorkedExample) {
    SelectSixthRankStep5();
    EXPECT_EQ(Cell("Label2(20)").Caption(), "545");
    EXPECT_EQ(Cell("Label3(14)").Caption(), "4390");
    EXPECT_FALSE(Cell("Label3(14)").Visible());
    EXPECT_EQ(Field("TextHsab(0)").Text(), "5450");
    EXPECT_EQ(Field("TextHsab(11)").Text(), "5995");

    Enter("TextHsab(1)", "5");
    Enter("TextHsab(2)", "10");
    Enter("TextHsab(5)", "100");
    Enter("TextHsab(3)", "2");
    Enter("TextHsab(4)", "1");
    Enter("TextHsab(6)", "50");
    EXPECT_EQ(Field("TextHsab(8)").Text(), "219.5");
    EXPECT_EQ(Field("TextHsab(7)").Text(), "545");
    EXPECT_EQ(Field("TextHsab(9)").Text(), "87.8");
    EXPECT_EQ(Field("TextHsab(10)").Text(), "54.5");
    EXPECT_EQ(Field("TextHsab(11)").Text(), "6667.2");

    // Another basic salary typed in: the percentage-of-basic amounts follow, the allowance stays.
    Enter("TextHsab(0)", "6000");
    EXPECT_EQ(Field("TextHsab(7)").Text(), "600");
    EXPECT_EQ(Field("TextHsab(10)").Text(), "60");
    EXPECT_EQ(Cell("Label2(20)").Caption(), "545");
    EXPECT_EQ(Field("TextHsab(11)").Text(), "7266.7");
}

TEST_F(PanelsTest, PercentagesFollowANewFirstStepWithTheSameBasicSalary) {
    SelectSixthRankStep5();
    Enter("TextHsab(1)", "10");
    EXPECT_EQ(Field("TextHsab(8)").Text(), "439");
    // A rank whose step has the same basic salary but another first step: TextHsab(0) keeps its text.
    percentage.SetFirstSalaryAndBasic("5000", "5450");
    EXPECT_EQ(Field("TextHsab(8)").Text(), "500");
    EXPECT_EQ(Field("TextHsab(11)").Text(), "6495");
    // A rank with another basic salary recomputes through the change of TextHsab(0).
    percentage.SetFirstSalaryAndBasic("4000", "4500");
    EXPECT_EQ(Field("TextHsab(8)").Text(), "400");
    EXPECT_EQ(Field("TextHsab(11)").Text(), "5445");
}

TEST_F(PanelsTest, PercentagesFollowTheRankAtOnce) {
    SelectSixthRankStep5();
    Enter("TextHsab(3)", "10");
    EXPECT_EQ(Field("TextHsab(9)").Text(), "439");
    SelectRank(kSixthRank + 1);  // "المرتبة السابعة"
    EXPECT_EQ(Cell("Label3(14)").Caption(), "5210");
    EXPECT_EQ(Field("TextHsab(9)").Text(), "521");
}

TEST_F(PanelsTest, PercentagesResultsAreLockedAndRateHeadingsFollowTheRate) {
    for (int i = 0; i < 12; ++i) {
        const bool result = i >= 7;
        EXPECT_EQ(Field(IndexedName("TextHsab", i)).Locked(), result) << i;
    }
    percentage.SetRateText("5%");
    EXPECT_EQ(Cell("Label6(25)").Caption(), "الصافي +5%");
    EXPECT_EQ(Cell("Label6(24)").Caption(), "الصافي + 5%");
    EXPECT_EQ(Get<Frame>("Frame15").Caption(), "إضافة");
    EXPECT_EQ(Get<Frame>("Frame17").Caption(), "حسم");
    EXPECT_EQ(Get<Frame>("Frame15").Container(), &percentage.PanelFrame());
}

// ---- Addition or deduction (Frame16)

TEST_F(PanelsTest, AdditionWorkedExampleBothWays) {
    SelectSixthRankStep5();
    EXPECT_EQ(host.cells[18], "6104.5");
    Enter("Text8", "5");
    Enter("Text9", "10");
    Enter("Text11", "100");
    Choose("Combo11", "3");
    EXPECT_EQ(Field("Text7").Text(), "219.5");
    EXPECT_EQ(Field("Text15").Text(), "545");
    EXPECT_EQ(Field("Text12").Text(), "605");
    EXPECT_EQ(Field("Text16").Text(), "6364");

    Get<OptionButton>("Option2(1)").Click();
    EXPECT_EQ(Field("Text16").Text(), "6164");
    Get<OptionButton>("Option2(0)").Click();
    EXPECT_EQ(Field("Text16").Text(), "6364");
}

TEST_F(PanelsTest, AdditionAmountsUnroundedResultRounded) {
    SelectSixthRankStep5();
    Enter("Text8", "2.5");
    EXPECT_EQ(Field("Text7").Text(), "109.75");
    Enter("Text9", "7.5");
    EXPECT_EQ(Field("Text15").Text(), "408.75");
    EXPECT_EQ(Field("Text16").Text(), "6623");
    // 4390 / 100 × 0.333 = 14.6187: the amount keeps its digits, the result is rounded to the cent.
    Enter("Text8", "0.333");
    EXPECT_EQ(Field("Text7").Text(), "14.6187");
    EXPECT_EQ(Field("Text16").Text(), "6527.87");
}

TEST_F(PanelsTest, AdditionClickOnAPercentageEmptiesIt) {
    SelectSixthRankStep5();
    Enter("Text8", "12.5");
    EXPECT_EQ(Field("Text7").Text(), "548.75");
    EXPECT_EQ(Field("Text16").Text(), "6653.25");
    Field("Text8").Click();
    EXPECT_EQ(Field("Text8").Text(), "");
    EXPECT_EQ(Field("Text7").Text(), "0");
    EXPECT_EQ(Field("Text16").Text(), "6104.5");
    Enter("Text9", "10");
    Field("Text9").Click();
    EXPECT_EQ(Field("Text15").Text(), "0");
}

TEST_F(PanelsTest, AdditionAbsenceFollowsOnlyALadderClick) {
    SelectSixthRankStep5();
    Choose("Combo11", "3");
    EXPECT_EQ(Field("Text12").Text(), "605");
    // A step selected without the ladder keeps the old absence figure.
    SelectStep(5);  // basic 5715
    EXPECT_EQ(Field("Text12").Text(), "605");
    ClickLadderRow(5);
    EXPECT_EQ(Field("Text12").Text(), "631.5");
    EXPECT_EQ(host.cells[18], "6372.15");
    EXPECT_EQ(Field("Text16").Text(), "5740.65");
}

TEST_F(PanelsTest, AdditionResultIsRoundedWhateverIsWritten) {
    TextBox& result = Field("Text16");
    result.SetText("12.345678");
    EXPECT_EQ(result.Text(), "12.35");
    EXPECT_TRUE(result.Locked());
    addition.SetRateText("15%");
    EXPECT_EQ(Cell("Label45").Caption(), "الصافي بعدإضافة النسبة +15%بدل غلاء");
}

// ---- Leave compensation (Frame11)

TEST_F(PanelsTest, LeaveCompensation) {
    SelectSixthRankStep5();
    EXPECT_EQ(Field("Text6").Text(), "5450");
    const std::array<std::pair<std::string_view, std::string_view>, 3> rows = {
        {{"45", "8175"}, {"12.5", "2270.83"}, {"200", "36333.33"}}};
    for (const auto& [days, compensation] : rows) {
        Enter("Text5", days);
        EXPECT_EQ(Cell("Label36").Caption(), compensation) << days;
    }
    Enter("Text5", "10");
    Field("Text6").Click();
    Field("Text6").UserSetText("6000");
    EXPECT_EQ(Cell("Label36").Caption(), "2000");

    // The step selection writes its basic salary over the typed one and keeps the days.
    SelectStep(5);
    EXPECT_EQ(Field("Text6").Text(), "5715");
    EXPECT_EQ(Cell("Label36").Caption(), "1905");

    Field("Text5").Click();
    EXPECT_EQ(Field("Text5").Text(), "");
    EXPECT_EQ(Cell("Label36").Caption(), "0");
}

// ---- Key filter, click behaviours and copies

TEST_F(PanelsTest, KeyFilterPerField) {
    struct Row {
        std::string_view field;
        std::string_view keys;
        std::string_view text;
        int beeps;
    };
    const std::array<Row, 16> rows = {{
        {"Text5", "1a2", "12", 1},
        {"Text05", "3.5", "35", 1},
        {"Text04", "1.", "1", 1},
        {"Text10", "2-0", "20", 1},
        {"Text4", "3.5", "3.5", 0},
        // An Arabic keyboard's digits and decimal separator are the Latin ones; a whole-number field still
        // refuses the separator.
        {"Text4", "٣٫٥", "3.5", 0},
        {"Text5", "١٢٠", "120", 0},
        {"Text05", "٤٫٢", "42", 1},
        {"Text2(0)", "2.5", "2.5", 0},
        {"Text2(3)", "1,5", "15", 1},
        {"TextHsab(0)", "12a", "12", 1},
        {"TextHsab(6)", "7.25", "7.25", 0},
        {"Text8", "1.2.3", "1.2.3", 0},
        {"Text9", "x", "", 1},
        {"Text11", "-50", "50", 1},
        {"Text6", "abc", "abc", 0},  // the leave panel's basic salary has no filter
    }};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        const int before = fakes.beeper.Count();
        Field(row.field).SetText({});
        Type(Field(row.field), row.keys);
        EXPECT_EQ(Field(row.field).Text(), row.text);
        EXPECT_EQ(fakes.beeper.Count() - before, row.beeps);
    }
}

// A paste or a drop keeps exactly what typing its characters one by one keeps, in every kind of field.
TEST_F(PanelsTest, PasteKeepsWhatTypingTheSameCharactersKeeps) {
    const std::string_view pasted = "abc١٢٣ 99.5.5xyz";
    struct Row {
        std::string_view field;
        std::string_view kept;
    };
    const Row rows[] = {{"Text4", "12399.5.5"},
                        {"Text05", "1239955"},
                        {"TextHsab(0)", "12399.5.5"},
                        {"Text6", "abc١٢٣ 99.5.5xyz"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        TextBox& box = Field(row.field);
        box.SetText({});
        const int start = fakes.beeper.Count();
        Type(box, pasted);
        const std::string typed = box.Text();
        const int typedBeeps = fakes.beeper.Count() - start;
        box.SetText({});
        box.UserEdit(pasted);
        EXPECT_EQ(box.Text(), row.kept);
        EXPECT_EQ(box.Text(), typed);
        // Each refused character beeps, as it does when typed.
        EXPECT_EQ(fakes.beeper.Count() - start - typedBeeps, typedBeeps);
    }
}

TEST_F(PanelsTest, BackspaceWorksInEveryFilteredField) {
    for (std::string_view name : {"Text05", "Text04", "Text10", "Text4", "Text2(0)", "Text2(1)", "Text2(2)",
                                  "Text2(3)", "TextHsab(1)", "Text8", "Text9", "Text11", "Text5"}) {
        SCOPED_TRACE(name);
        TextBox& box = Field(name);
        box.SetText("1.");
        box.TypeKey(kKeyBackspace);
        EXPECT_EQ(box.Text(), "1");
    }
    EXPECT_EQ(fakes.beeper.Count(), 0);
}

TEST_F(PanelsTest, ClickSelectsOrEmptiesAField) {
    struct Row {
        std::string_view field;
        bool empties;
    };
    const std::array<Row, 10> rows = {{
        {"Text05", false},
        {"Text04", false},
        {"Text10", false},
        {"Text2(0)", false},
        {"Text2(3)", false},
        {"TextHsab(4)", false},
        {"Text4", true},
        {"Text5", true},
        {"Text8", true},
        {"Text9", true},
    }};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        TextBox& box = Field(row.field);
        box.SetText("4");
        box.Click();
        if (row.empties) {
            EXPECT_EQ(box.Text(), "");
        } else {
            EXPECT_EQ(box.Text(), "4");
            EXPECT_EQ(box.SelStart(), 0);
            EXPECT_EQ(box.SelLength(), 1);
        }
    }
}

TEST_F(PanelsTest, FiguresCopyOnTheirGesture) {
    SelectSixthRankStep5();
    Enter("Text4", "20");
    Enter("Text5", "45");
    struct Row {
        std::string_view label;
        bool doubleClick;
    };
    const std::array<Row, 12> rows = {{
        {"Label5", true},
        {"Label7", true},
        {"Label8", true},
        {"Label028", true},
        {"Label24", false},
        {"Label36", true},
        {"Label3(0)", true},
        {"Label3(5)", true},
        {"Label3(9)", true},
        {"Label3(16)", true},
        {"Label3(19)", true},
        {"Label3(20)", true},
    }};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const std::size_t shown = fakes.messages.Shown().size();
        Label& label = Cell(row.label);
        if (row.doubleClick) {
            label.DblClick();
        } else {
            label.Click();
        }
        EXPECT_EQ(fakes.clipboard.Text(), label.Caption());
        ASSERT_EQ(fakes.messages.Shown().size(), shown + 1);
        const MessageRequest& message = fakes.messages.Shown().back().request;
        EXPECT_EQ(message.text, "تم النسخ");
        EXPECT_EQ(message.title, kProgramTitle);
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
        EXPECT_EQ(message.icon, MessageIcon::None);
    }
}

TEST_F(PanelsTest, OvertimeTotalCopiesOnDoubleClickOnly) {
    SelectSixthRankStep5();
    Choose("Combo8(0)", "10");
    Enter("Text2(0)", "3");
    Choose("Combo8(1)", "2");
    Enter("Text2(2)", "5");
    Cell("Label3(16)").Click();
    EXPECT_TRUE(fakes.messages.Shown().empty());
    Cell("Label3(16)").DblClick();
    EXPECT_EQ(fakes.clipboard.Text(), "1646.45");
    ASSERT_EQ(fakes.messages.Shown().size(), 1u);
    EXPECT_EQ(fakes.messages.Shown()[0].request.text, "تم النسخ");
}

TEST(LeavePanelTexts, TheNoteStatesTheCeilingThatTheComputationLeavesToTheUser) {
    EXPECT_NE(form1_texts::kLeavePanel.CeilingNote.find("180"), std::string_view::npos);
}

}  // namespace
}  // namespace zanbarud
