/*
 * Keeps coroutines in a list beside their hosts and resumes those whose wait is over. Ending one
 * destroys its frame at once but leaves an entry with an empty handle, which Compact later moves
 * to the spares for reuse. phaseDepth_ counts the phases and steps in progress; above zero the
 * list may only grow, so indices into it stay valid.
 */
#include "engine/routines/routine_scheduler.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) {
        if (entry->handle) {
            entry->handle.destroy();
        }
    }
}

void RoutineScheduler::SetTime(unsigned long long frame, double realTime, double gameTime) {
    frame_ = frame;
    realTime_ = realTime;
    gameTime_ = gameTime;
}

void RoutineScheduler::Start(RoutineHost& host, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return;
    }
    // Must precede the first step: the awaiters reach the clocks through this pointer.
    handle.promise().scheduler = this;
    if (spareEntries_.empty()) {
        entries_.push_back(std::make_unique<Entry>());
    } else {
        entries_.push_back(std::move(spareEntries_.back()));
        spareEntries_.pop_back();
    }
    *entries_.back() = Entry{&host, handle, false, false};
    // Stays valid if the step starts further routines: the vector may reallocate, but the entry
    // itself is on the heap.
    Entry& entry = *entries_.back();
    Step(entry);
}

void RoutineScheduler::StopAll(const RoutineHost& host) {
    for (auto& entry : entries_) {
        if (entry->host != &host || !entry->handle) {
            continue;
        }
        // A coroutine may be destroyed only while suspended, so a running one is just marked here.
        if (entry->running) {
            entry->cancelled = true;  // dropped as soon as its current step returns
        } else {
            Drop(*entry);
        }
    }
    if (phaseDepth_ == 0) {
        Compact();
    }
}

bool RoutineScheduler::IsDue(const RoutineWake& wake) const {
    // A wait begun in frame 7 is first tested in frame 8, even one of zero seconds.
    if (frame_ <= wake.sinceFrame) {
        return false;
    }
    switch (wake.kind) {
        case RoutineWake::Kind::NextFrame:
            return true;
        case RoutineWake::Kind::RealTime:
            return realTime_ >= wake.until;
        case RoutineWake::Kind::GameTime:
            return gameTime_ >= wake.until;
        case RoutineWake::Kind::Condition:
            return wake.condition();
    }
    return false;
}

void RoutineScheduler::Step(Entry& entry) {
    entry.running = true;
    ++phaseDepth_;
    entry.handle.resume();
    --phaseDepth_;
    entry.running = false;
    // Copied out first, since Drop destroys the promise that holds it.
    std::exception_ptr failure = entry.handle.promise().failure;
    if (entry.cancelled || entry.handle.done()) {
        Drop(entry);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void RoutineScheduler::Drop(Entry& entry) {
    entry.handle.destroy();
    entry.handle = {};
    entry.host = nullptr;
}

void RoutineScheduler::RunPhase() {
    ++phaseDepth_;
    // Index loop: routines started during the phase are appended and, having waited in this
    // very frame, are not due yet.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (!entry.handle || entry.running) {
            continue;
        }
        // Asked before IsDue, so that a condition is not called once its host has ended.
        if (entry.host->RoutinesEnded()) {
            Drop(entry);
            continue;
        }
        if (!IsDue(entry.handle.promise().wake)) {
            continue;
        }
        try {
            Step(entry);
        } catch (...) {
            // Step has already undone its own count. Routines after the failing one keep their
            // waits and are tested again next phase.
            --phaseDepth_;
            Compact();
            throw;
        }
    }
    --phaseDepth_;
    Compact();
}

void RoutineScheduler::Compact() {
    if (phaseDepth_ != 0) {
        return;
    }
    // Ended entries move to the spares, live ones keep their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->handle) {
            // With A live, B ended and C live, C swaps with B: the order becomes A, C, B, kept is
            // 2 and B goes to the spares.
            entries_[kept++].swap(entries_[i]);
        }
    }
    for (std::size_t i = kept; i < entries_.size(); ++i) {
        spareEntries_.push_back(std::move(entries_[i]));
    }
    entries_.resize(kept);
}

// Tests handles because ended entries can linger until the next Compact.
std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& entry) { return bool(entry->handle); }));
}

std::size_t RoutineScheduler::CountFor(const RoutineHost& host) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [&](const auto& entry) { return entry->handle && entry->host == &host; }));
}

}  // namespace engine
