/*
 * Closes the toast through UIManager once its time is up. Displaying it starts a countdown; Play
 * sets the text and starts a routine of the same length.
 */
#include "ui/helpers/tips_ui.h"

#include "engine/widgets/text.h"
#include "foundation/helpers/node_lookup.h"
#include "foundation/time/countdown.h"
#include "ui/framework/ui_manager.h"

namespace game {
namespace {

constexpr float kShowSeconds = 1;
constexpr char kShowRoutine[] = "Show";

void CloseTips() { UIManager::Instance().CloseUI(UITYPE::TipsUI); }

}  // namespace

void TipsUI::OnCreate() {
    UIBase::OnCreate();
    Tips = MYTranfrom::GetComp<engine::Text>(node(), "Tips");
}

void TipsUI::OnDisplay() {
    UIBase::OnDisplay();
    // If the toast was closed early and opened again, the old countdown would close it too soon.
    if (timer) timer->destory();
    timer = &Tools::Timer::createTimer("TipsTimer");
    timer->startTiming(kShowSeconds, &CloseTips);
}

void TipsUI::Play(std::string text) {
    Tips->text = std::move(text);
    // An earlier Show still waiting would close the toast before this one's wait is over.
    StopRoutine(kShowRoutine);
    StartRoutine(Show(), kShowRoutine);
}

engine::Routine TipsUI::Show() {
    co_await engine::Seconds{kShowSeconds};
    CloseTips();
}

}  // namespace game
