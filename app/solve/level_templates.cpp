#include "app/solve/level_templates.h"

#include <exception>

#include "app/sim/session.h"

namespace solve {
namespace {

bool SameLevel(const LevelSetup& a, const LevelSetup& b) {
    return a.assets == b.assets && a.levels == b.levels && a.level == b.level;
}

}  // namespace

LevelTemplates::LevelTemplates() = default;
LevelTemplates::~LevelTemplates() = default;

void LevelTemplates::Prepare(const LevelSetup& setup) {
    if (session_ != nullptr && held_ && SameLevel(*held_, setup)) {
        return;
    }
    session_.reset();
    sim::SimOptions options = setup.Options();
    // Set in each copy instead.
    options.seed = 0;
    options.tier.reset();
    try {
        session_ = std::make_unique<sim::Session>(options, nullptr);
        held_ = setup;
    } catch (const std::exception&) {
        // Nothing held: each run builds its game and reports what fails, as it would alone.
        session_.reset();
        held_.reset();
    }
}

std::unique_ptr<sim::Session> LevelTemplates::Take(const LevelSetup& setup) {
    if (session_ == nullptr || !held_ || !SameLevel(*held_, setup)) {
        return std::make_unique<sim::Session>(setup.Options(), nullptr);
    }
    session_->StartAs(setup.seed, setup.tier);
    held_.reset();
    return std::move(session_);
}

}  // namespace solve
