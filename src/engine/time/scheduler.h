// What the frame loop needs of the clocks, timers and routines. Not for game code.
#pragma once

namespace engine::scheduler {

void AdvanceClocks(float realSeconds);
bool BeginFixedStep();  // false when the frame holds no more of them
void RunDueCalls();
void ResumeRoutines();
void DropEndedRoutines();  // while their owners' memory is still there for their locals' destructors

}  // namespace engine::scheduler
