/*
 * Two small components for trying out engine calls by hand: one runs a slow count that a button
 * can stop waiting for, the other logs an angle.
 */
#include "ui/developer/probes.h"

#include "engine/canvas/label.h"
#include "engine/canvas/pressable.h"
#include "engine/core/register.h"

namespace ui {

ENGINE_REGISTER(TestGet)
ENGINE_REGISTER(TestAngle)

void TestGet::OnStarted() {
    _cancel->Clicked.Add({this, [this] { _cancellationTokenSource.Cancel(); }});
    _waiting = AwaitCounting();
}

void TestGet::OnUpdate() {
    _status->SetText(fmt::format("is alive: {}\n IsCancellationRequested{}", _waiting.IsRunning() ? "True" : "False",
                                 _cancellationTokenSource.IsCancelled() ? "True" : "False"));
}

Task<> TestGet::AwaitCounting() {
    co_await Count("TASK 1 ", 10).Until(_cancellationTokenSource.Token());
}

// The name is taken by value because the count can outlive the wait in AwaitCounting, and with it
// the argument made there. Ten steps take about ten seconds.
Task<> TestGet::Count(std::string name, int count) {
    for (int index = 0; index < count; ++index) {
        co_await engine::Delay(1.f);
        engine::LogInfo("{} _ {}", name, index);
    }
}

void TestAngle::OnUpdate() {
    engine::LogInfo("{}", engine::SignedAngle({0.f, 1.f}, target->Position2D() - Node().Position2D()));
}

}  // namespace ui
