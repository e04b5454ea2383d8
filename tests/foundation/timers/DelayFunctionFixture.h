/*
 * Records what the timer service calls, in which frame and in what order, so a test can compare a
 * whole run with one list of strings. Before each test the fixture creates the service and a live
 * owner; the test then registers delegates taken from its recorders, steps frames and reads the
 * journal, the stored arguments or the service's own collections. The recorders share the journal,
 * which makes the order between different callbacks visible. A call made before the first frame is
 * noted with @0.
 */
#pragma once
// Shared fixture of the timer service tests: a running service, an owner, and recorders whose bound methods
// are the callbacks under test. Every call is noted in one journal as name[(argument)]@frame.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/timers/DelayFunction.h"
#include "support/EngineTest.h"

namespace zumzum::test {

class Recorder {
  public:
    Recorder(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    // Each delegate binds the address of its recorder, so calls would not reach a copy.
    Recorder(const Recorder&) = delete;

    void Call() { Note(""); }
    void CallIndex(int index) {
        indices.push_back(index);
        Note(std::string("(").append(std::to_string(index)).append(")"));
    }
    void CallValue(float value) {
        values.push_back(value);
        Note("");
    }
    void CallObject(const std::any& parameter) {
        parameters.push_back(parameter);
        Note("(object)");
    }

    DelayFunction::VoidDelegate Void() { return DelayFunction::VoidDelegate::bind<&Recorder::Call>(this); }
    DelayFunction::IntDelegate Int() { return DelayFunction::IntDelegate::bind<&Recorder::CallIndex>(this); }
    DelayFunction::FloatDelegate Float() {
        return DelayFunction::FloatDelegate::bind<&Recorder::CallValue>(this);
    }
    DelayFunction::ObjectDelegate Object() {
        return DelayFunction::ObjectDelegate::bind<&Recorder::CallObject>(this);
    }

    /// Runs after every call.
    std::function<void()> then;
    int calls = 0;
    std::vector<int> indices;
    std::vector<float> values;
    std::vector<std::any> parameters;

  private:
    // The count and the journal line are written before the hook runs, so a hook can test for
    // calls == 1 in the first call, and calls it causes are noted after the one that caused them.
    void Note(const std::string& argument) {
        ++calls;
        journal_.push_back(name_ + argument + "@" + std::to_string(engine::Time::frameCount()));
        if (then) then();
    }
    std::string name_;
    std::vector<std::string>& journal_;
};

class DelayFunctionTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        service = engine::GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
        owner = engine::GameObject::Create("owner");
    }
    /// An object that is already freed, as a dead owner.
    static DelayFunction::Owner FreedObject() {
        engine::GameObject* gone = engine::GameObject::Create("gone");
        DelayFunction::Owner ref(gone);
        engine::Object::Destroy(gone);
        // Destroy leaves the object alive until the end of the frame, so one frame has to run,
        // which also moves the frame count on by one.
        Frames(1);
        return ref;
    }
    // Delays started by Static_RunFunctionForSeconds and Static_RunFunctionForFixed do not add to
    // this sum.
    size_t EntryCount() const {
        return service->m_LoopFun.size() + service->m_LoopFunUpdate.size() +
               service->m_LoopFunUnscaledTime.size() + service->m_LoopFunIndex.size() +
               service->m_InfiniteDelayFunction.size() + service->m_ProgressFunction.size() +
               service->m_DeltaFunction.size();
    }
    /// Journal lines noted in one frame.
    std::vector<std::string> CallsIn(long frame) const {
        std::vector<std::string> out;
        std::string suffix = "@" + std::to_string(frame);
        for (const auto& line : journal)
            if (line.size() > suffix.size() &&
                line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(line);
        return out;
    }

    DelayFunction* service = nullptr;
    engine::GameObject* owner = nullptr;
    std::vector<std::string> journal;
    Recorder a{"a", journal};
    Recorder b{"b", journal};
    Recorder c{"c", journal};
    Recorder done{"done", journal};
};

}  // namespace zumzum::test
