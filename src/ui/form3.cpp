#include "ui/form3.hpp"

#include <string>
#include <string_view>

#include "calculators/percentages_calculator.hpp"
#include "model/numbers.hpp"
#include "ui/calculator_panel.hpp"
#include "ui/centre_on_screen.hpp"
#include "ui/form1_texts.hpp"
#include "ui/form3_texts.hpp"
#include "ui/hover_frame.hpp"
#include "ui/input_filter.hpp"
#include "ui/list_rows.hpp"

namespace zanbarud {
namespace {

constexpr double kFormWidth = 9825;
constexpr double kFormHeight = 6060;
// The client area is the window less its border, 75 twips across both sides; the lists stop 120 short of it.
constexpr double kListWidth = kFormWidth - 75 - 120 - 6480;
constexpr double kListBottom = kFormHeight - 75 - 120;
// This window always adds the allowance at 10 %, whatever rate the main window uses.
constexpr double kCostOfLivingPercent = 10;

// The window shares the look of the main window's panels.
constexpr Rgb kWindowColour = kPanelWindowBack;
constexpr Rgb kValueBack = kPanelCellBack;
constexpr Rgb kValueText = kPanelCellText;

// The fields whose amounts the panel writes; the user cannot type into them.
constexpr bool IsResultField(int index) { return index >= 7 && index <= 11; }

struct DetailCell {
    int index;  // Label2(index)
    std::string_view caption;
    int row;
    int column;  // 0 right, 1 left
};
// Read right to left in pairs: step and basic, increment and transport, the internal mandate and its
// transport, the external mandate and its transport.
constexpr DetailCell kDetailCells[] = {
    {0, form1_texts::kHeadingStep, 0, 0},
    {1, form1_texts::kHeadingBasic, 0, 1},
    {2, form1_texts::kHeadingIncrement, 1, 0},
    {15, form1_texts::kHeadingTransport, 1, 1},
    {3, form1_texts::kHeadingMandate, 2, 0},
    {4, form3_texts::kHeadingMandateTransport, 2, 1},
    {7, form3_texts::kHeadingExternalMandate, 3, 0},
    {14, form3_texts::kHeadingMandateTransport, 3, 1},
};

Label& MakeCaption(Window& form, std::string name, std::string_view caption, Control& container, double left,
                   double top, double width, double height) {
    Label& label = form.Make<Label>(std::move(name), &container);
    label.Move(left, top, width, height);
    label.SetCaption(caption);
    label.SetBackStyle(BackStyle::Transparent);
    label.SetAlignment(Alignment::Right);
    return label;
}

}  // namespace

Form3::Form3(Application& app, Services& services)
    : Window(app, "Form3"),
      services_(services),
      listR1_(*this, "listR1"),
      listR2_(*this, "listR2"),
      listR3_(*this, "listR3"),
      listR4_(*this, "listR4"),
      frame5_(*this, "Frame5"),
      frame10_(*this, "Frame10"),
      frame15_(*this, "Frame15", &frame10_),
      frame17_(*this, "Frame17", &frame10_),
      image3_(*this, "Image3"),
      shape6_(*this, "Shape6"),
      label3_(*this, "Label3") {
    SetCaption(form3_texts::kDesignCaption);
    SetBackColor(kWindowColour);
    Move(0, 0, kFormWidth, kFormHeight);

    // The lists keep a margin from the window's right and bottom edges; the categories and the
    // sub-categories show all their rows, the entries and the steps scroll.
    listR1_.Move(6480, 120, kListWidth, ListHeightForRows(6));
    listR2_.Move(6480, 1815, kListWidth, ListHeightForRows(5));
    listR3_.Move(6480, 3255, kListWidth, kListBottom - 3255);
    listR4_.Move(3960, 2640, 2415, kListBottom - 2640);
    for (ListBox* list : {&listR1_, &listR2_, &listR3_, &listR4_}) {
        list->SetBackColor(kValueBack);
        list->SetForeColor(kValueText);
    }
    // The fixed rewards' rows pad their amounts with spaces to line them up.
    listR3_.SetAmountColumn(true);

    // Step details: four rows of two caption and value pairs. The captions are wide enough for "انتداب
    // خارجي" with a margin inside their border; the figures are short.
    frame5_.Move(120, 60, 3720, 1320);
    frame5_.SetCaption(form1_texts::kDetailsCaption);
    frame5_.SetBackColor(kWindowColour);
    for (std::size_t i = 0; i < std::size(kDetailCells); ++i) {
        const DetailCell& cell = kDetailCells[i];
        const double top = 270 + cell.row * 255;
        const double captionLeft = cell.column == 0 ? 2640 : 840;
        MakePanelHeading(*this, IndexedName("Label1", cell.index), &frame5_, cell.caption, captionLeft, top,
                         1020, 240);
        details_[i] = &MakePanelValueCell(*this, IndexedName("Label2", cell.index), &frame5_, "0",
                                          captionLeft - 735, top, 720, 240);
    }

    // The percentage panel: basic salary, allowance and net on top, then the additions and the deductions.
    const form1_texts::PercentagePanelTexts& texts = form1_texts::kPercentagePanel;
    frame10_.Move(120, 1440, 3720, 3630);
    frame10_.SetCaption(texts.FrameCaption);
    frame10_.SetBackColor(kWindowColour);
    auto makeField = [this](int index, Control& container, double left, double top, double width) {
        TextBox& box = Make<TextBox>(IndexedName("TextHsab", index), &container);
        box.Move(left, top, width, 285);
        box.SetText("0");
        box.SetAlignment(Alignment::Center);
        box.SetForeColor(kValueText);
        box.SetBackColor(IsResultField(index) ? kValueBack : Rgb{255, 255, 255});
        box.SetLocked(IsResultField(index));
        textHsab_[static_cast<std::size_t>(index)] = &box;
    };

    // The captions take the width of the longest, " +10% بدل غلاء المعيشة"; the figures stand to their left.
    MakeCaption(*this, "Label6(0)", texts.BasicHeading, frame10_, 1830, 270, 1770, 285);
    makeField(0, frame10_, 900, 240, 900);
    MakeCaption(*this, "Label6(20)", form1_texts::kCostOfLivingFrameDesign, frame10_, 1830, 570, 1770, 285);
    costOfLiving_ = &MakePanelValueCell(*this, "Label2(20)", &frame10_, "0", 900, 540, 900, 285);
    MakeCaption(*this, "Label6(11)", texts.NetHeading, frame10_, 1830, 870, 1770, 285);
    makeField(11, frame10_, 900, 840, 900);

    // Additions and deductions share one layout: a percentage of the first step and its amount, a
    // percentage of the basic salary and its amount, a fixed amount.
    struct Group {
        Frame* frame;
        std::string_view caption;
        int firstPct, firstAmount, basicPct, basicAmount, fixed;
        std::string_view fixedCaption;
    };
    const Group groups[] = {
        {&frame15_, texts.AdditionsHeading, 1, 8, 2, 7, 5, texts.FixedAdditionHeading},
        {&frame17_, texts.DeductionsHeading, 3, 9, 4, 10, 6, texts.FixedDeductionHeading},
    };
    double groupTop = 1170;
    for (const Group& g : groups) {
        Frame& frame = *g.frame;
        frame.Move(60, groupTop, 3600, 1185);
        frame.SetCaption(g.caption);
        frame.SetBackColor(kWindowColour);
        const int pcts[] = {g.firstPct, g.basicPct};
        const int amounts[] = {g.firstAmount, g.basicAmount};
        const std::string_view captions[] = {texts.FirstSalaryPctHeading, texts.BasicPctHeading};
        for (int row = 0; row < 2; ++row) {
            const double top = 240 + row * 300;
            MakeCaption(*this, IndexedName("Label6", pcts[row]), captions[row], frame, 2160, top, 1380, 285);
            makeField(pcts[row], frame, 1440, top, 660);
            MakeCaption(*this, IndexedName("Label7", pcts[row]), form3_texts::kPercentSign, frame, 1200, top,
                        210, 285)
                .SetAlignment(Alignment::Center);
            makeField(amounts[row], frame, 120, top, 1020);
        }
        MakeCaption(*this, IndexedName("Label6", g.fixed), g.fixedCaption, frame, 2160, 840, 1380, 285);
        makeField(g.fixed, frame, 1080, 840, 1020);
        MakeCaption(*this, IndexedName("Label7", g.fixed), form3_texts::kRiyalUnit, frame, 600, 840, 420, 285)
            .SetAlignment(Alignment::Center);
        groupTop += 1215;
    }

    image3_.Move(960, 5160, 450, 450);
    image3_.SetImage("back");
    image3_.SetToolTip(form3_texts::kBackTip);
    image3_.SetMouseCursor(Cursor::Hand);

    StyleHoverFrame(shape6_);

    label3_.SetVisible(false);
    label3_.SetCaption("0");

    listR1_.OnClick = [this] { ListR1_Click(); };
    listR2_.OnClick = [this] { ListR2_Click(); };
    listR3_.OnClick = [this] { ListR3_Click(); };
    listR4_.OnClick = [this] { ListR4_Click(); };
    for (TextBox* box : textHsab_) {
        AttachKeyFilter(*box, kDecimalDigits, services_.beeper);
        box->OnClick = [box] { SelectAllText(*box); };
        box->OnChange = [this] { Recompute(); };
    }
    image3_.OnClick = [this] { Unload(); };
    image3_.OnMouseMove = [this] { ShowHoverFrame(); };
    Window::OnMouseMove = [this] { shape6_.SetVisible(false); };
    OnLoad = [this] { Form_Load(); };
    OnUnload = [this] {
        if (OnClosed) OnClosed();
    };
}

void Form3::Form_Load() {
    CentreOnScreen(*this);
    listR1_.RemoveAll();
    for (const MiscCategory& category : ListMiscCategories()) listR1_.AddItem(category.label, category.code);
    listR1_.SetListIndex(0);
}

void Form3::ListR1_Click() {
    listR2_.RemoveAll();
    for (const MiscSubcategory& sub : ListMiscSubcategories(listR1_.ItemData(listR1_.ListIndex()))) {
        listR2_.AddItem(sub.label, sub.code);
    }
    if (listR2_.ListCount() > 0) listR2_.SetListIndex(0);
}

void Form3::ListR2_Click() {
    parameters_ = MiscEntryParameters{};
    ResetDetails();
    std::string caption(listR1_.List(listR1_.ListIndex()));
    caption += "  ";
    caption += listR2_.List(listR2_.ListIndex());
    SetCaption(caption);

    listR3_.RemoveAll();
    const int category = listR1_.ItemData(listR1_.ListIndex());
    for (const MiscEntry& entry : ListMiscEntries(category, listR2_.ItemData(listR2_.ListIndex()))) {
        listR3_.AddItem(entry.label, entry.code);
    }
    if (listR3_.ListCount() > 0) listR3_.SetListIndex(0);
}

void Form3::ListR3_Click() {
    parameters_ = MiscEntryParameters{};
    listR4_.RemoveAll();

    const int category = listR1_.ItemData(listR1_.ListIndex());
    const int entryCode = listR3_.ItemData(listR3_.ListIndex());
    const std::string code = MiscLookupCode(category, listR2_.ItemData(listR2_.ListIndex()), entryCode);
    if (const auto found = LookupMiscEntry(category, code)) parameters_ = *found;

    long long running = parameters_.FirstSalary;
    for (int n = 1; n <= parameters_.StepCount; ++n) {
        std::string row = FormatTwoDigits(n);
        row += '\t';
        row += FormatNumber(static_cast<double>(running));
        listR4_.AddItem(row, n);
        running += parameters_.Increment;
    }
    if (listR4_.ListCount() > 0) listR4_.SetListIndex(0);

    // An entry without a scale is a fixed monthly reward, carried as its code: it becomes both the
    // first-step reference and the basic salary.
    if (running == 0) SetReferenceAndBasic(entryCode, entryCode);
}

void Form3::ListR4_Click() {
    ResetDetails();
    label3_.SetCaption("0");
    const int selectedStep = listR4_.ItemData(listR4_.ListIndex());
    int basic = parameters_.FirstSalary;
    for (int n = 1; n <= parameters_.StepCount; ++n, basic += parameters_.Increment) {
        if (n != selectedStep) continue;
        // In the order of the cells (kDetailCells).
        const int values[] = {n,
                              basic,
                              parameters_.Increment,
                              parameters_.Transport,
                              parameters_.InternalMandate,
                              parameters_.InternalMandateTransport,
                              parameters_.ExternalMandate,
                              parameters_.ExternalMandateTransport};
        for (std::size_t i = 0; i < details_.size(); ++i) {
            details_[i]->SetCaption(FormatNumber(values[i]));
        }
        SetReferenceAndBasic(parameters_.FirstSalary, basic);
        return;
    }
    label3_.SetCaption(FormatNumber(parameters_.FirstSalary));
}

void Form3::SetReferenceAndBasic(int firstStepReference, int basic) {
    label3_.SetCaption(FormatNumber(firstStepReference));
    TextBox& basicBox = *textHsab_[0];
    const std::string text = FormatNumber(basic);
    if (basicBox.Text() == text) {
        Recompute();
    } else {
        basicBox.SetText(text);
    }
}

void Form3::ResetDetails() {
    for (Label* cell : details_) cell->SetCaption("0");
}

void Form3::Recompute() {
    auto read = [this](int index) { return ParseNumber(textHsab_[static_cast<std::size_t>(index)]->Text()); };
    auto write = [this](int index, double value) {
        textHsab_[static_cast<std::size_t>(index)]->SetText(FormatNumber(Round2(value)));
    };
    const double basic = read(0);
    const double first = ParseNumber(label3_.Caption());

    costOfLiving_->SetCaption(FormatNumber(Round2(basic / 100 * kCostOfLivingPercent)));
    // The net is taken from the amounts as they stand; each amount written below that changes raises this
    // recomputation again, so the panel settles with the net of the refreshed amounts.
    write(11, basic + read(5) + read(7) + read(8) + ParseNumber(costOfLiving_->Caption()) -
                  (read(6) + read(9) + read(10)));
    write(9, first / 100 * read(3));
    write(10, basic / 100 * read(4));
    write(8, first / 100 * read(1));
    write(7, basic / 100 * read(2));
}

void Form3::ShowHoverFrame() { ShowHoverFrameOver(shape6_, image3_); }

}  // namespace zanbarud
