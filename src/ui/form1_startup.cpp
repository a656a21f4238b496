#include <cmath>

#include "model/catalogue.hpp"
#include "pay/cost_of_living.hpp"
#include "platform/calendar.hpp"
#include "platform/clock.hpp"
#include "ui/form1.hpp"

namespace zanbarud {

// The order matters: filling and selecting a list runs its Click, so each list is ready before the
// selection that reads it, and the panels' own lists are filled after the first cascade has run.
void Form1::StartUp() {
    command4_.SetCaption(">>");
    SetWidth(kWideWidth);
    picture4_.SendToBack();
    picture4_.SetLeft(4320);

    addition_.SelectNoAbsence();

    ShowPanel(kDefaultPanel);
    PressPanelButton(kDefaultPanel);

    services_.calendar.Select(CalendarKind::Hijri);
    WriteClockLine();

    combo3_.Clear();
    for (const Sector& sector : ListSectors()) combo3_.AddItem(sector.name, sector.code);

    overtime_.FillDayLists();

    // The cascade: first scale, first rank, its ladder and step 1, with every calculator computed.
    combo3_.SetListIndex(0);

    mandate_.FillDays();
    settlement_.SectorSelected();
    gratuity_.FillTeacherYears();
    settlement_.SelectNoMonths();
    pension_.SelectNoMonths();

    // Every panel waits out of view; the default one slides in as soon as the event loop runs Timer1.
    for (Frame* frame : panelFrames_) frame->SetLeft(-frame->Width());

    SetCostOfLivingDefault();

    // Centred on the screen when first shown.
    SetLeft(std::round(App().ScreenWidth() - Width()) / 2);
}

void Form1::SetCostOfLivingDefault() {
    // The clock switches the process-wide calendar every half minute, so the year is read in the Hijri
    // calendar chosen right here.
    services_.calendar.Select(CalendarKind::Hijri);
    const int position = DefaultCostOfLivingIndex(services_.calendar.HijriYear(services_.clock.Now()));
    combo12_.SetListIndex(position);
    costOfLivingRate_ = CostOfLivingRateOf(combo12_.ItemData(position));
    check1_.SetCaption(CostOfLivingSwitchCaption(false, combo12_.Text()));
    check1_.SetToolTip(CostOfLivingSwitchTooltip(combo12_.Text()));
}

}  // namespace zanbarud
