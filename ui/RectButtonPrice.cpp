// SPDX-License-Identifier: MIT
// A shop row's price: the bar, the currency icon, the price text, the affordable look, the row
// texts of every kind of row and the "NEW" mark.
#include <algorithm>
#include <cmath>

#include "core/BigNum.h"
#include "core/FillText.h"
#include "core/PixelSprite.h"
#include "core/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "platform/Adverts.h"
#include "rewards/CubeShopManager.h"
#include "rewards/GoldBoxManager.h"
#include "rewards/RentalManager.h"
#include "state/DataManager.h"
#include "ui/MenuManager.h"
#include "ui/RectButton.h"
#include "world/DayManager.h"

namespace {

// A rental is paid by watching an advert only where the build has adverts; else it is free.
std::string rentalPriceText() {
    return TextManager::getInstance()->GetString("generic", "generic",
                                                 adverts::available() ? "Watch Ad" : "Free");
}

constexpr eng::Color3B kCoinTextColour{255, 255, 85};
// Lighter than the cube's own purple, to read dimmed on the dark rows.
constexpr eng::Color3B kCubeTextColour{240, 130, 240};
constexpr eng::Color3B kPriceBarColour{5, 5, 5};
constexpr eng::Color3B kDimIconColour{25, 25, 25};
constexpr const char* kMaxLevelText = "--";
constexpr int kFriendMaxLevel = 5;

struct PayIcon {
    const char* file;
    float scale;
    eng::Color3B textColour;
};

/// The icon of a pay type, or nullptr for a row with no price.
const PayIcon* payIconOf(paytype pay) {
    // The three icons are static because the function hands out pointers to them, which must stay
    // valid after it returns.
    static const PayIcon coin{"coin.png", 18.f, kCoinTextColour};
    static const PayIcon cube{"cube.png", 14.f, kCubeTextColour};
    static const PayIcon video{"icon_video.png", 14.f, eng::Color3B::white()};
    switch (pay) {
        // A price in days borrows the coin entry for its text colour; createPayIcon hides the
        // picture itself.
        case paytype::pay_coin:
        case paytype::pay_day:
            return &coin;
        case paytype::pay_cube:
            return &cube;
        case paytype::pay_video:
            return &video;
        case paytype::pay_none:
            break;
    }
    return nullptr;
}

TextManager& texts() {
    return *TextManager::getInstance();
}

}  // namespace

// Rows without levels fall through to false. SetPurchaseValue, CheckCanAfford and IsNewItem all
// rely on this answer, so a new kind of row with a last level needs a case here.
bool RectButton::isMaxLevelReached() const {
    switch (type_) {
        case buttontype::btn_daddy:
            return DataManager::getInstance()->IsDaddyLevelMax(
                static_cast<daddy_button_type>(index_));
        case buttontype::btn_goldbox:
            // The index test comes first, so the manager is not asked for the level of a box that
            // does not exist.
            return isGoldBox(index_) && GoldBoxManager::getInstance()->GetGoldBoxLevel(index_) >=
                                            GoldBoxManager::kMaxLevel;
        case buttontype::btn_friend:
            return DataManager::getInstance()->GetFriendLevel(index_) == kFriendMaxLevel;
        default:
            return false;
    }
}

// Gives what the player holds in the unit of this row's price, so that CheckCanAfford can compare
// the two directly. For a price in days that is the current day number. A video row gets 0 here,
// but CheckCanAfford accepts it before asking.
BigInteger RectButton::balance() const {
    switch (payType_) {
        case paytype::pay_coin:
            return DataManager::getInstance()->GetCoin();
        case paytype::pay_cube:
            return DataManager::getInstance()->GetCube();
        case paytype::pay_day:
            return DayManager::getInstance()->GetDayNumber();
        default:
            return 0;
    }
}

void RectButton::createPriceBar() {
    eng::Sprite* bar = createPixelSprite("onepixel.png");
    bar->setColor(kPriceBarColour);
    // Anchored at its bottom middle and placed on the lower edge of the background, the bar keeps
    // its foot still while showPriceLook changes its height. It starts invisible, and the first
    // look fades it in.
    bar->setAnchorPoint({0.5f, 0.f});
    bar->setScale(background_->getScaleX(), background_->getScaleY());
    bar->setOpacity(0);
    bar->setPosition(0.f, -background_->getBoundingBox().size.height / 2.f);
    addChild(bar, getLocalZOrder() + 2, kPriceBarTag);
}

void RectButton::createPayIcon() {
    const PayIcon* icon = payIconOf(payType_);
    if (!icon) return;
    eng::Sprite* sprite = createPixelSprite(icon->file);
    sprite->setScale(icon->scale);
    const eng::Rect box = edge_->getBoundingBox();
    sprite->setPosition(-box.size.width / 2.f, box.size.height / 2.f);
    // Without an advert service a rental plays no video: its row shows no video icon.
    sprite->setVisible(payType_ != paytype::pay_day &&
                       (payType_ != paytype::pay_video || adverts::available()));
    addChild(sprite, getLocalZOrder() + 3, kPayIconTag);
}

void RectButton::createPriceText() {
    eng::LabelDef def;
    switch (payType_) {
        case paytype::pay_video:
            def.text = rentalPriceText();
            def.font = texts().GetCurrentFont();
            def.size = 21.f;
            break;
        case paytype::pay_day:
            def.text = texts().GetString("daddy", "title", "Rebirth");
            def.font = texts().GetPixelFont();
            def.size = 22.f;
            break;
        default:
            def.text = vuxutil::BigNum::getString(price_);
            def.font = texts().GetPixelFont();
            def.size = 32.f;
            break;
    }
    def.size = TextManager::LegibleSize(def.size, def.font);
    const PayIcon* icon = payIconOf(payType_);
    def.color = icon ? icon->textColour : kCoinTextColour;
    eng::Label* text = eng::Label::create(def);
    text->setPosition(0.f, -(edge_->getBoundingBox().size.height / 2.f) * 0.78f);
    addChild(text, getLocalZOrder() + 2, kPriceTextTag);
}

// Makes the bar, icon and text on the first call and keeps them afterwards, so later calls only
// store the new price and rewrite the text. The row counts as affordable until CheckCanAfford has
// judged it, which keeps IsNewItem false in between.
void RectButton::SetPurchaseValue(paytype pay, const BigInteger& price) {
    if (!edge_ || !background_) return;
    // Price and pay type are stored before the children are made, because createPayIcon and
    // createPriceText read them from the fields.
    price_ = price;
    payType_ = pay;
    affordable_ = true;
    if (!getChildByTag(kPriceBarTag)) createPriceBar();
    if (!getChildByTag(kPayIconTag)) createPayIcon();
    if (!getChildByTag(kPriceTextTag)) createPriceText();
    // A row at its last level shows no price, from its first showing on.
    eng::Label* text = labelByTag(kPriceTextTag);
    // The last level wins over every pay type. Video and day rows show words instead of a number,
    // which createPriceText has set and RefreshDisplayInfo renews, so they are left alone here.
    if (isMaxLevelReached())
        text->setString(kMaxLevelText);
    else if (pay != paytype::pay_video && pay != paytype::pay_day)
        text->setString(vuxutil::BigNum::getString(price));
}

void RectButton::CheckCanAfford() {
    if (!getChildByTag(kPriceTextTag) || !getChildByTag(kPayIconTag) ||
        !getChildByTag(kPriceBarTag))
        return;
    const bool canPay =
        payType_ == paytype::pay_video || (!isMaxLevelReached() && balance() >= price_);
    // Affordable, the bar shrinks to a dark strip under the price; not, it covers and darkens
    // the whole row.
    static constexpr PriceLook kCanPay{true,  kAffordableActionTag, 0.8f, {255, 255, 255}, 255, 195,
                                       0.225f};
    static constexpr PriceLook kCannotPay{
        false, kUnaffordableActionTag, 0.6f, kDimIconColour, 200, 210, 1.f};
    showPriceLook(canPay ? kCanPay : kCannotPay);
}

void RectButton::showPriceLook(const PriceLook& look) {
    affordable_ = look.affordable;
    eng::Node* text = getChildByTag(kPriceTextTag);
    eng::Node* icon = getChildByTag(kPayIconTag);
    eng::Node* bar = getChildByTag(kPriceBarTag);
    const eng::Vec2 barScale(background_->getScaleX(), height_ * look.barHeightShare);
    // A finished scale lands within rounding of its end.
    const auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-3f * std::fabs(b); };
    const bool shown = text->getOpacity() == look.textOpacity &&
                       icon->getColor() == look.iconColour &&
                       bar->getOpacity() == look.barOpacity && near(bar->getScaleX(), barScale.x) &&
                       near(bar->getScaleY(), barScale.y);
    // A look already shown is left alone, and the same one under way is left to finish: rows are
    // asked on every coin change, and starting the look again would keep every row animating
    // towards where it already is.
    if (shown || bar->getActionByTag(look.actionTag)) return;
    for (eng::Node* node : {text, icon, bar}) node->stopAllActions();
    icon->runAction(eng::TintTo::create(look.seconds, look.iconColour));
    text->runAction(eng::FadeTo::create(look.seconds, look.textOpacity));
    eng::Action* cover = eng::Spawn::create(
        {eng::FadeTo::create(look.seconds, look.barOpacity),
         eng::EaseInOut::create(eng::ScaleTo::create(0.6f, barScale.x, barScale.y), 2.f)});
    cover->setTag(look.actionTag);
    bar->runAction(cover);
}

// Does nothing when the row has no such label, so RefreshDisplayInfo can run on a row whose texts
// are not there. The current font is set again along with each text, so a changed font reaches
// labels made earlier.
void RectButton::setRowText(int tag, std::string_view text) {
    eng::Label* label = labelByTag(tag);
    if (!label) return;
    label->setString(text);
    texts().ChangeFont(label, texts().GetCurrentFont());
}

void RectButton::refreshRentalTexts() {
    const RentalManager& rental = *RentalManager::getInstance();
    const DataManager& data = *DataManager::getInstance();
    const int item = rental.GetRentalItemIndexFromPosition(index_ + 1);
    // The row's item changes with the day and its texts with the language; the shop asks far
    // more often.
    const std::pair shown{item, texts().GetCurrentLanguage()};
    if (shown == rentalTextsShown_) return;
    SetSprite(RentalManager::GetFileName(item), 20.f, {0.f, 7.f});
    eng::Label* name = labelByTag(kRentalNameTag);
    eng::Label* first = labelByTag(kRentalEffect1Tag);
    eng::Label* second = labelByTag(kRentalEffect2Tag);
    eng::Label* time = labelByTag(kRentalTimeTag);
    if (!name || !first || !second || !time) return;
    rentalTextsShown_ = shown;
    setRowText(kRentalNameTag, rental.GetItemName(item));
    name->setPositionY(10.f);
    setRowText(kRentalEffect1Tag, data.GetBuffDescription(rental.GetBuffEffect1(item),
                                                          rental.GetBuffEffectValue1(item), true));
    first->setPositionY(name->getPositionY() - 52.f);
    setRowText(kRentalTimeTag, fillText(texts().GetString("rentalshop", "etc", "time text"),
                                        {rental.GetItemDurationTimeInMinute(item)}));
    time->setPosition(first->getPositionX(), first->getPositionY() - 40.f);
    const std::string effect2 = data.GetBuffDescription(rental.GetBuffEffect2(item),
                                                        rental.GetBuffEffectValue2(item), false);
    if (effect2.empty()) {
        second->setVisible(false);
        return;
    }
    // Two effects: the name and the first move up to make room for the second.
    name->setPositionY(name->getPositionY() + 40.f);
    first->setPositionY(first->getPositionY() + 40.f);
    second->setVisible(true);
    setRowText(kRentalEffect2Tag, effect2);
    second->setPosition(first->getPositionX(), first->getPositionY() - 40.f);
    time->setPosition(second->getPositionX(), second->getPositionY() - 40.f);
}

void RectButton::RefreshDisplayInfo() {
    switch (type_) {
        case buttontype::btn_daddy:
            setRowText(kDaddyNameTag, MenuManager::GetDaddyLevelupNameText(index_));
            setRowText(kDaddyDescTag, MenuManager::GetDaddyLevelupDescText(index_));
            break;
        case buttontype::btn_goldbox: {
            if (!isGoldBox(index_)) break;
            const GoldBoxManager& boxes = *GoldBoxManager::getInstance();
            // Its texts change only with its level and the language, and the shop asks after
            // every purchase.
            const std::pair shown{boxes.GetGoldBoxLevel(index_), texts().GetCurrentLanguage()};
            if (shown == goldBoxTextsShown_) break;
            goldBoxTextsShown_ = shown;
            setRowText(kGoldBoxLevelTag, boxes.GetGoldBoxLevelText(index_));
            setRowText(kGoldBoxRewardTag, boxes.GetGoldBoxRewardText(index_));
            // A box not bought yet is dimmed, but its name, payout and price stay readable.
            const std::uint8_t opacity = boxes.GetGoldBoxLevel(index_) < 1 ? 180 : 220;
            for (int tag : {kGoldBoxLevelTag, kGoldBoxRewardTag})
                if (eng::Node* text = getChildByTag(tag)) text->setOpacity(opacity);
            break;
        }
        case buttontype::btn_rental:
            refreshRentalTexts();
            break;
        case buttontype::btn_friend:
            setRowText(kFriendNameTag, MenuManager::GetFriendLevelupNameText(index_));
            setRowText(kFriendDescTag, MenuManager::GetFriendLevelupDescText(index_));
            break;
        case buttontype::btn_cube: {
            const auto item = static_cast<cubeshopitem>(index_);
            setRowText(kCubeNameTag, CubeShopManager::getInstance()->GetCubeItemName(item));
            setRowText(kCubeDescTag, CubeShopManager::getInstance()->GetCubeItemDescription(item));
            break;
        }
        default:
            break;
    }
    if (payType_ == paytype::pay_video)
        setRowText(kPriceTextTag, rentalPriceText());
    else if (payType_ == paytype::pay_day)
        setRowText(kPriceTextTag, texts().GetString("generic", "generic", "rebirth button"));
}

// Tells whether the row has become payable since its look was last set: affordable_ holds the old
// verdict, the balance is read now. It therefore has to be asked before CheckCanAfford, which
// updates the flag. With a price of 500, a row judged at 400 coins gives true once there are 520,
// and false again after CheckCanAfford.
bool RectButton::IsNewItem() const {
    if (affordable_ || payType_ == paytype::pay_none || isMaxLevelReached()) return false;
    BigInteger have = 0;
    if (payType_ == paytype::pay_coin) have = DataManager::getInstance()->GetCoin();
    if (payType_ == paytype::pay_cube) have = DataManager::getInstance()->GetCube();
    return have >= price_;
}

void RectButton::ShowNewText() {
    if (!edge_ || getChildByTag(kNewTextTag)) return;
    eng::LabelDef def;
    def.text = texts().GetString("generic", "generic", "NEW");
    def.font = texts().GetFontFor(def.text);
    def.size = TextManager::LegibleSize(32.f, def.font);
    def.color = {255, 0, 0};
    eng::Label* mark = eng::Label::create(def);
    mark->setOpacity(0);
    const eng::Rect box = edge_->getBoundingBox();
    mark->setPosition(box.size.width / 2.f, box.size.height / 2.f - 15.f);
    addChild(mark, getLocalZOrder() + 2, kNewTextTag);
    mark->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::EaseInOut::create(eng::MoveBy::create(0.5f, {0.f, 10.f}), 2.f),
                             eng::FadeTo::create(0.45f, 255)}),
         eng::DelayTime::create(2.2f),
         eng::Spawn::create({eng::FadeOut::create(0.55f),
                             eng::EaseOut::create(eng::ScaleBy::create(0.55f, 1.25f), 5.f)}),
         eng::RemoveSelf::create()}));
}
