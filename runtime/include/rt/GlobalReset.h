#pragma once
// Resets of process-wide state (records, singletons), so a test or a restart starts fresh. Each
// file that owns such state registers its reset at static initialisation, next to the state:
//
//     namespace {
//     const rt::GlobalReset registered(&Owner::resetForTest);
//     }
//
// Keeping the registration in the file that defines the state matters with static libraries:
// the linker leaves out a file nothing uses, and its registration with it, but then the state
// it would reset is not in the program either. Resets run in the order they were registered,
// which differs between programs, so no reset may depend on another having run.
namespace rt {

class GlobalReset {
  public:
    using Function = void (*)();

    explicit GlobalReset(Function reset);

    // Runs every registered reset.
    static void runAll();
};

}  // namespace rt
