#include <string_view>

#include "ui/form1.hpp"

namespace zanbarud {
namespace {

// The position of the entry holding `code` as its item data; −1 when none does.
int PositionOf(const ListControl& list, int code) {
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.ItemData(i) == code) return i;
    }
    return -1;
}

}  // namespace

std::string_view Form1::ScaleName() const { return combo1_.List(combo1_.ListIndex()); }

int Form1::RankOwnCode() const { return combo2_.ItemData(combo2_.ListIndex()); }

void Form1::SelectStepOf(int sectorCode, int scaleCode, int rankPosition, int k) {
    const int sector = PositionOf(combo3_, sectorCode);
    if (sector < 0) return;
    // Each selection is a user's click, so the cascade refills the next list even when it stays put.
    combo3_.ClickItem(sector);
    const int scale = PositionOf(combo1_, scaleCode);
    if (scale < 0) return;
    combo1_.ClickItem(scale);
    SelectRankAt(rankPosition);
    SelectStepAt(k);
}

bool Form1::OpenWindow(std::string_view name) {
    if (name != "Form6") return false;
    windows_.ShowCareer();
    return true;
}

}  // namespace zanbarud
