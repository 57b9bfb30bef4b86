#pragma once

#include <vector>

#include "engine/widgets/text.h"
#include "ui/framework/ui_base.h"

namespace game {

struct NoticeData;

/// The wanted poster of one boss, whose button starts the run that leads to it.
class NoticeItem final : public engine::Component {
public:
    /// Part of the level tree, which lasts as long as the world.
    const NoticeData* noticeData = nullptr;

    void UpdateData(const NoticeData& _noticeData);
    void OnClickHomeButton();

private:
    void Created() override;

    engine::Ref<engine::Image> BossImage;
    engine::Ref<engine::Text> TxtGold;
    engine::Ref<engine::Text> TxtBossName;
};

/// Lists the bosses of the current theme. Its cards are made anew each time it is shown.
class NoticeView final : public UIBase {
public:
    void OnCreate() override;
    void OnDisplay() override;
    void OnHide() override;

private:
    engine::Ref<engine::Node> list;
    std::vector<engine::Ref<NoticeItem>> noticeList;
};

}  // namespace game
