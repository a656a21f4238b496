#include "ui/form1.hpp"

#include "notes/about_texts.hpp"
#include "notes/incentives.hpp"
#include "notes/rank_notes.hpp"
#include "pay/cost_of_living.hpp"
#include "ui/calculator_panel.hpp"
#include "ui/form1_texts.hpp"
#include "ui/hover_frame.hpp"
#include "ui/list_rows.hpp"

namespace zanbarud {
namespace {

using namespace form1_texts;

// The window shares the look of its panels.
constexpr Rgb kWindowBack = kPanelWindowBack;
constexpr Rgb kCellBack = kPanelCellBack;
constexpr Rgb kCellText = kPanelCellText;
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kClockBlue{0, 0, 255};
constexpr Rgb kDarkRed{128, 0, 0};

constexpr double kDesignHeight = 7170;
constexpr double kLadderHeight = ListHeightForRows(19);

void StyleList(ListBox& list) {
    list.SetBackColor(kCellBack);
    list.SetForeColor(kCellText);
}

void StyleFrame(Frame& frame) {
    frame.SetBackColor(kWindowBack);
    frame.SetForeColor(kCellText);
}

void StyleIcon(Picture& icon, std::string_view image, std::string_view toolTip, double left) {
    icon.SetImage(image);
    icon.SetToolTip(toolTip);
    icon.SetMouseCursor(Cursor::Hand);
    icon.SetBackColor(kWhite);
    // 450 × 450 twips each, along the white strip.
    icon.Move(left, 255, 450, 450);
}

void StyleLink(Label& link, std::string_view caption, std::string_view toolTip, double left, double width) {
    link.SetCaption(caption);
    link.SetToolTip(toolTip);
    link.SetMouseCursor(Cursor::Hand);
    link.SetBackColor(kWhite);
    link.SetForeColor(kBlack);
    link.SetBackStyle(BackStyle::Transparent);
    link.Move(left, 855, width, 240);
}

}  // namespace

Form1::Form1(Application& app, Services& services, SecondaryWindows& windows)
    : Window(app, "Form1"),
      services_(services),
      windows_(windows),
      picture4_(*this, "Picture4"),
      iconStrip_(*this, "Shape5", &picture4_),
      image3_(*this, "Image3", &picture4_),
      image5_(*this, "Image5", &picture4_),
      image6_(*this, "Image6", &picture4_),
      image4_(*this, "Image4", &picture4_),
      image7_(*this, "Image7", &picture4_),
      command4_(*this, "Command4", &picture4_),
      label9_(*this, "Label9", &picture4_),
      label30_(*this, "Label30", &picture4_),
      label31_(*this, "Label31", &picture4_),
      combo3_(*this, "Combo3", &picture4_),
      combo1_(*this, "Combo1", &picture4_),
      combo2_(*this, "Combo2", &picture4_),
      list1_(*this, "List1", &picture4_),
      list2_(*this, "List2", &picture4_),
      check1_(*this, "Check1", &picture4_),
      command2_(*this, "Command2", &picture4_),
      shape6_(*this, "Shape6", &picture4_),
      frame5_(*this, "Frame5"),
      frame12_(*this, "Frame12", &frame5_),
      frame1_(*this, "Frame1"),
      shape7_(*this, "Shape7"),
      combo12_(*this, "Combo12"),
      label53_(*this, "Label53"),
      frame9_(*this, "Frame9"),
      text1_(*this, "Text1", &frame9_),
      label10_(*this, "Label10"),
      label29_(*this, "Label29"),
      timer1_(*this, "Timer1", 1, false),
      timer2_(*this, "Timer2", 1, false),
      timer3_(*this, "Timer3", 1000, true),
      mandate_(*this, *this, services),
      settlement_(*this, *this, services),
      pension_(*this, *this, services),
      addition_(*this, *this, services),
      gratuity_(*this, *this, services),
      overtime_(*this, *this, services),
      percentage_(*this, *this, services),
      leave_(*this, *this, services) {
    Move(0, 0, 10095, kDesignHeight);
    SetBackColor(kWindowBack);

    CreateIconStrip();
    CreateSelectionLists();
    CreateLadder();
    CreateStepDetails();
    CreateParameterCells();
    CreatePanelButtons();
    CreateCostOfLivingRate();
    CreateNotesDrawer();

    panelFrames_ = {&mandate_.PanelFrame(),    &settlement_.PanelFrame(), &pension_.PanelFrame(),
                    &addition_.PanelFrame(),   &gratuity_.PanelFrame(),   &overtime_.PanelFrame(),
                    &percentage_.PanelFrame(), &leave_.PanelFrame()};

    AttachHandlers();
    AttachActions();
    OnLoad = [this] { StartUp(); };
}

Form1::~Form1() = default;

void Form1::CreateIconStrip() {
    picture4_.Move(4320, 0, 5700, 7095);
    picture4_.SetBorder(BorderStyle::None);
    picture4_.SetBackColor(kWindowBack);

    iconStrip_.Move(120, 180, 5460, 1035);
    iconStrip_.SetBorderColor(kCellText);
    iconStrip_.SetFillColor(kWhite);
    iconStrip_.SetFill(FillStyle::Solid);

    // Right to left: the exit icon first, at the right end of the strip.
    StyleIcon(image3_, "exit", kExitTip, 5040);
    StyleIcon(image5_, "print", kPrintTip, 4500);
    StyleIcon(image6_, "calculator", kCalculatorButtonTooltip, 3960);
    StyleIcon(image4_, "about", kAboutButtonTooltip, 3420);
    StyleIcon(image7_, "latest_version", kLatestVersionTooltip, 2880);

    command4_.Move(2280, 315, 480, 375);
    command4_.SetBackColor(kCellBack);
    command4_.SetForeColor(kCellText);
    command4_.SetCaption(">>");

    // Two lines: the weekday and date, then the time.
    label9_.Move(195, 225, 2010, 525);
    label9_.SetForeColor(kClockBlue);
    label9_.SetBackColor(kWhite);
    label9_.SetBackStyle(BackStyle::Transparent);
    label9_.SetAlignment(Alignment::Center);
    label9_.SetWordWrap(true);

    StyleLink(label31_, kIncentivesLinkCaption, kIncentivesLinkTooltip, 3780, 1560);
    StyleLink(label30_, kMoreLink, kMoreTip, 2400, 1200);

    StyleHoverFrame(shape6_);
}

void Form1::CreateSelectionLists() {
    // The three lists stand one under the other on the right, beside the ladder, each as high as a whole
    // number of its rows: every sector and every scale of a sector in view, the rank list showing five ranks
    // and scrolling to the rest.
    combo3_.Move(2820, 1380, 2760, ListHeightForRows(5));
    combo1_.Move(2820, 2820, 2760, ListHeightForRows(8));
    combo2_.Move(2820, 5025, 2760, ListHeightForRows(5));
    for (ListBox* list : {&combo3_, &combo1_, &combo2_}) StyleList(*list);

    check1_.Move(4830, 6525, 750, 420);
    check1_.SetGraphical(true);
    check1_.SetBackColor(kCellBack);
    check1_.SetForeColor(kCellText);
    check1_.SetToolTip(CostOfLivingSwitchTooltip(kDesignRateText));
    check1_.SetCaption(CostOfLivingSwitchCaption(false, kDesignRateText));

    // Wide enough for its caption, "تحسين المستوى للمعلمين".
    command2_.Move(2820, 6525, 1920, 420);
    command2_.SetBackColor(kCellBack);
    command2_.SetForeColor(kCellText);
    command2_.SetCaption(kTeacherButton);
    command2_.SetEnabled(false);
}

void Form1::CreateLadder() {
    // Right to left: the step column on the right, then basic and net.
    constexpr std::array<double, 3> kColumnLeft = {2085, 1125, 150};
    constexpr std::array<double, 3> kColumnWidth = {600, 960, 975};
    constexpr std::array<int, 3> kHeadingIndex = {19, 17, 18};
    const std::string netHeading = NetColumnHeading(false, kDesignRateText);
    const std::array<std::string_view, 3> headingText = {kLadderStep, kLadderBasic, netHeading};
    for (std::size_t c = 0; c < 3; ++c) {
        Label& heading = Make<Label>(IndexedName("Label1", kHeadingIndex[c]), &picture4_);
        heading.Move(kColumnLeft[c], 1380, kColumnWidth[c], 285);
        StylePanelHeading(heading);
        heading.SetCaption(headingText[c]);
        ladderHeadings_[c] = &heading;

        // 19 rows; the three columns scroll together through a longer ladder.
        ListBox& column = Make<ListBox>(IndexedName("List3", static_cast<int>(c)), &picture4_);
        column.Move(kColumnLeft[c], 1665, kColumnWidth[c], kLadderHeight);
        StyleList(column);
        list3_[c] = &column;
    }
    // The store and the selection of the ladder lie behind the visible columns and are never shown.
    list2_.Move(150, 1665, 2535, kLadderHeight);
    list2_.SetVisible(false);
    list1_.Move(150, 1665, 2535, kLadderHeight);
    list1_.SetVisible(false);
}

void Form1::CreateStepDetails() {
    frame5_.Move(2040, 0, 2160, 3030);
    StyleFrame(frame5_);
    frame5_.SetCaption(kDetailsCaption);

    for (int i = 0; i < static_cast<int>(label2_.size()); ++i) {
        Control* container = (i == 18 || i == 19) ? static_cast<Control*>(&frame12_) : &frame5_;
        label2_[static_cast<std::size_t>(i)] = &Make<Label>(IndexedName("Label2", i), container);
    }
    struct Row {
        int value;
        int heading;
        std::string_view text;
    };
    // Top to bottom: step, basic, hour value, transport, increment, internal mandate, retirement, net.
    const std::array<Row, 8> rows = {{{0, 11, kHeadingStep},
                                      {1, 10, kHeadingBasic},
                                      {2, 15, kHeadingHourValue},
                                      {3, 9, kHeadingTransport},
                                      {4, 16, kHeadingIncrement},
                                      {5, 13, kHeadingMandate},
                                      {8, 17, kHeadingRetirement},
                                      {7, 14, kHeadingNet}}};
    double top = 270;
    for (const Row& row : rows) {
        Label& value = *label2_[static_cast<std::size_t>(row.value)];
        value.Move(90, top, 1005, 240);
        StylePanelValueCell(value);
        Label& heading = *label2_[static_cast<std::size_t>(row.heading)];
        heading.Move(1110, top, 960, 240);
        StylePanelHeading(heading);
        heading.SetCaption(row.text);
        top += 255;
    }
    // Two members of the array have no row.
    label2_[6]->SetVisible(false);
    label2_[12]->SetVisible(false);

    frame12_.Move(90, 2310, 1980, 660);
    StyleFrame(frame12_);
    frame12_.SetCaption(kCostOfLivingFrameDesign);
    label2_[19]->Move(1020, 285, 870, 255);
    StylePanelValueCell(*label2_[19]);
    label2_[18]->Move(90, 285, 900, 255);
    StylePanelValueCell(*label2_[18]);
}

void Form1::CreateParameterCells() {
    frame1_.Move(-3000, 0, 2400, 2100);
    frame1_.SetVisible(false);
    StyleFrame(frame1_);
    for (int i = 0; i < static_cast<int>(label1_.size()); ++i) {
        Label& cell = Make<Label>(IndexedName("Label1", i), &frame1_);
        cell.Move(90, 210 + i * 240, 1005, 240);
        StylePanelValueCell(cell);
        label1_[static_cast<std::size_t>(i)] = &cell;
    }
    // The headings beside the record's five cells, named after the cells they head.
    struct Heading {
        int cell;
        std::string_view text;
    };
    const std::array<Heading, 5> headings = {{{1, kParamSteps},
                                              {2, kParamSalary},
                                              {4, kParamIncrement},
                                              {5, kParamTransport},
                                              {6, kParamMandate}}};
    for (const Heading& h : headings) {
        Label& heading = Make<Label>(IndexedName("Label1", h.cell + 8), &frame1_);
        heading.Move(1110, 210 + h.cell * 240, 1200, 240);
        StylePanelHeading(heading);
        heading.SetCaption(h.text);
    }
}

void Form1::CreatePanelButtons() {
    const std::array<std::string_view, kPanelCount> captions = {kPanel0, kPanel1, kPanel2, kPanel3,
                                                                kPanel4, kPanel5, kPanel6, kPanel7};
    constexpr std::array<double, kPanelCount> kTops = {840, 1215, 1605, 90, 1980, 465, 2355, 2730};
    for (int i = 0; i < kPanelCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        OptionButton& button = Make<OptionButton>(IndexedName("Option1", i), &option1Group_, i);
        button.Move(150, kTops[k], 1260, 330);
        button.SetGraphical(true);
        button.SetBackColor(kCellBack);
        button.SetForeColor(kCellText);
        button.SetCaption(captions[k]);
        option1_[k] = &button;
    }
    shape7_.SetBorderColor(kCellText);
    shape7_.SetBorderWidth(2);
    shape7_.SetVisible(false);
    // Drawn over the button it frames.
    shape7_.BringToFront();
}

void Form1::CreateCostOfLivingRate() {
    // A choice of its entries only: a typed text would show in the switch's caption while the rate stayed.
    combo12_.SetStyle(ComboStyle::DropDownList);
    combo12_.Move(2055, 3075, 900, 315);
    combo12_.SetBackColor(kCellBack);
    combo12_.SetForeColor(kCellText);
    for (const CostOfLivingEntry& entry : ListCostOfLivingEntries()) {
        combo12_.AddItem(entry.Text, entry.ItemData);
    }

    label53_.Move(2985, 3105, 1215, 255);
    label53_.SetCaption(kRateHeading);
    label53_.SetForeColor(kDarkRed);
    label53_.SetBackStyle(BackStyle::Transparent);
}

void Form1::CreateNotesDrawer() {
    // Closed, only the tab at its right end shows at the window's left edge.
    frame9_.Move(-5775, 3135, 6390, 3555);
    frame9_.SetBackColor(kWindowBack);
    frame9_.SetBorder(BorderStyle::None);

    text1_.Move(60, 90, 5790, 3375);
    text1_.SetMultiLine(true);
    text1_.SetLocked(true);
    text1_.SetBackColor(kCellBack);
    text1_.SetForeColor(kCellText);

    // The tab pictures are stacked; the one in front tells which way the next click moves the drawer.
    for (int i = 0; i < 2; ++i) {
        Picture& tab = Make<Picture>(IndexedName("Image2", i), &frame9_);
        tab.Move(5880, 1020, 510, 1500);
        tab.SetMouseCursor(Cursor::Hand);
        image2_[static_cast<std::size_t>(i)] = &tab;
    }
    image2_[0]->SetImage("drawer_close_tab");
    image2_[1]->SetImage("drawer_open_tab");
    image2_[1]->SetToolTip(kDrawerOpenTip);
    image2_[1]->BringToFront();

    // Holders of fixed notes texts, never shown themselves.
    label10_.SetVisible(false);
    label10_.SetCaption(FacultyAllowancesText());
    label29_.SetVisible(false);
}

void Form1::AttachHandlers() {
    combo3_.OnClick = [this] { SelectSector(); };
    combo1_.OnClick = [this] { SelectScale(); };
    combo2_.OnClick = [this] { SelectRank(); };
    list1_.OnClick = [this] { SelectStep(); };
    for (int c = 0; c < 3; ++c) {
        list3_[static_cast<std::size_t>(c)]->OnClick = [this, c] { SyncLadderColumns(c); };
    }
    // The three ladder columns read as the rows of one table, so they always show the same rows: the user's
    // scroll of one scrolls the others to its top row (from code, which raises no Scroll back).
    for (ListBox* scrolled : list3_) {
        scrolled->OnScroll = [this, scrolled] {
            for (ListBox* column : list3_) {
                if (column != scrolled) column->SetTopIndex(scrolled->TopIndex());
            }
        };
    }

    combo12_.OnClick = [this] { ChooseCostOfLivingRate(); };
    check1_.OnClick = [this] { ToggleCostOfLiving(); };

    option1Group_.OnClick = [this](int index) {
        if (!pressingPanelButton_) ShowPanel(index);
    };
    timer1_.OnTimer = [this] { PanelSlideStep(); };
    timer2_.OnTimer = [this] { NotesSlideStep(); };
    timer3_.OnTimer = [this] { ClockTick(); };
    for (int i = 0; i < 2; ++i) {
        image2_[static_cast<std::size_t>(i)]->OnClick = [this, i] { ToggleNotesDrawer(i); };
    }
    command4_.OnClick = [this] { ToggleWideLayout(); };

    // Hover highlights.
    for (int i = 0; i < kPanelCount; ++i) {
        option1_[static_cast<std::size_t>(i)]->OnMouseMove = [this, i] { HoverPanelButton(i); };
    }
    OnMouseMove = [this] { HoverWindowBackground(); };
    for (Picture* icon : {&image3_, &image4_, &image5_, &image6_, &image7_}) {
        icon->OnMouseMove = [this, icon] { ShowHoverFrame(*icon); };
    }
    label30_.OnMouseMove = [this] { HoverLink(label30_); };
    label31_.OnMouseMove = [this] { HoverLink(label31_); };
    picture4_.OnMouseMove = [this] { shape6_.SetVisible(false); };
}

// MainWindowState

int Form1::SectorPosition() const { return combo3_.ListIndex(); }

int Form1::SectorCode() const { return combo3_.ItemData(combo3_.ListIndex()); }

std::optional<int> Form1::ScaleCode() const {
    if (combo1_.ListIndex() < 0) return std::nullopt;
    return combo1_.ItemData(combo1_.ListIndex());
}

int Form1::RankPosition() const { return combo2_.ListIndex(); }

std::string_view Form1::RankName() const { return combo2_.List(combo2_.ListIndex()); }

int Form1::StepIndex() const { return list1_.ListIndex(); }

const std::vector<std::string>& Form1::LadderBasics() const { return ladderBasics_; }

std::string_view Form1::DetailCell(int index) const {
    if (index < 0 || index >= static_cast<int>(label2_.size())) return {};
    // The panels are built before the cells; a panel reading one that early finds it empty.
    const Label* cell = label2_[static_cast<std::size_t>(index)];
    return cell != nullptr ? std::string_view(cell->Caption()) : std::string_view();
}

void Form1::SelectRankAt(int position) {
    // As a user's click: the rank selection runs even for the rank already selected.
    if (position < 0 || position >= combo2_.ListCount()) return;
    combo2_.ClickItem(position);
}

void Form1::SelectStepAt(int k) {
    if (k < 0 || k >= list1_.ListCount()) return;
    list1_.SetListIndex(k);
    list3_[0]->SetListIndex(k);
}

}  // namespace zanbarud
