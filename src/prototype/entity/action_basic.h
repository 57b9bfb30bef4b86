#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/support/ref.h"

namespace game {

class EntityBase;

/// A queue of an entity's small actions. Only the head runs; once it has ended it leaves the queue,
/// and the next one starts at the following step.
class ActionBasic {
public:
    /// One action. Its conditions may end it at its start, end it during a step, or skip a step.
    class ActionBase {
    public:
        virtual ~ActionBase() = default;

        std::string name;
        engine::Ref<EntityBase> m_Entity;
        std::function<bool()> ConditionBase;  ///< At the start: false ends the action.
        std::any ConditionBase1Data;
        std::function<bool(const std::any&)> ConditionBase1;  ///< The same, with the data.
        std::function<bool()> ConditionUpdate;                ///< Each step: true ends the action.
        std::function<bool()> ConditionContinue;              ///< Each step: false skips it.

        bool IsEnd() const { return mIsEnd; }
        void SetIsEnd(bool value) { mIsEnd = value; }

        /// Starts the action, unless it runs already or ended in this very frame.
        void Init();
        void Update();
        void End();
        /// Ends an action that has not ended, through its own `OnForceEnd` first.
        void ForceEnd();
        /// Lets an ended action start again.
        void Reset();

    protected:
        virtual void OnInit() = 0;
        virtual void OnUpdate() {}
        virtual void OnForceEnd() = 0;
        virtual void OnEnd() {}
        virtual void OnEnd1() {}

    private:
        std::int64_t mEndFrame = -1;
        bool mIsEnd = false;
        bool isInit = false;
    };

    /// Holds the head until a condition or a forced end ends it; the time is not measured.
    class ActionWait final : public ActionBase {
    public:
        float startTime = 0;
        float waitTime = 0;  ///< Seconds.
        bool ignoreTime = false;

    private:
        void OnInit() override {}
        void OnForceEnd() override {}
    };

    class ActionWaitIgnoreTime final : public ActionBase {
    public:
        float startTime = 0;
        float waitTime = 0;  ///< Seconds.

    private:
        void OnInit() override {}
        void OnForceEnd() override {}
    };

    /// Calls whichever of its callbacks are set, and ends.
    class ActionDelegate final : public ActionBase {
    public:
        std::function<void()> action;
        std::function<void(bool)> actionbool;
        bool resultbool = false;
        std::function<void(int)> actionint;
        int resultint = 0;
        std::function<void(const std::string&)> actionstring;
        std::string resultstring;

    private:
        void OnInit() override;
        void OnForceEnd() override {}
    };

    /// Runs its children side by side, and ends when they all have.
    class ActionParallel final : public ActionBase {
    public:
        void Add(std::shared_ptr<ActionBase> a) { list.push_back(std::move(a)); }

    private:
        void OnInit() override { endCount = 0; }
        void OnUpdate() override;
        void OnForceEnd() override;

        std::vector<std::shared_ptr<ActionBase>> list;
        int endCount = 0;
    };

    class ActionShowMaskUI final : public ActionBase {
    public:
        bool show = false;

    private:
        void OnInit() override { End(); }
        void OnForceEnd() override {}
    };

    class ActionUIBase final : public ActionBase {
        void OnInit() override {}
        void OnForceEnd() override {}
    };

    bool mIgnoreTimeScale = false;  ///< Set by `Init`; nothing reads it.

    virtual ~ActionBasic() = default;

    void Init(bool IgnoreTimeScale);
    void DeInit();
    void ActionClear();
    void AddAction(std::shared_ptr<ActionBase> action);
    void AddActionWait(float waitTime);
    void AddActionIgnoreWait(float waitTime);
    void AddActionDelegate(std::function<void()> a);
    void AddActionWaitDelegate(float waitTime, std::function<void()> a);
    void AddActionIgnoreWaitDelegate(float waitTime, std::function<void()> a);
    int GetActionCount() const { return actionCount; }
    /// One step of the head.
    virtual void OnUpdate(float delta);

protected:
    virtual void OnInit1() {}
    virtual void OnDeInit() {}
    virtual void OnActionClear() {}

private:
    std::vector<std::shared_ptr<ActionBase>> actionList;
    int actionCount = 0;
    std::shared_ptr<ActionBase> update_action;  ///< The one stepped last.
};

}  // namespace game
