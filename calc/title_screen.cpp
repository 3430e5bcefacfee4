// The title screen, and the kept session it offers: the key R brings it back, any other key
// starts empty.
#include <ctime>

#include "calc/calculator.h"
#include "numbers/text_forms.h"
#include "project_version.h"

namespace {

constexpr std::string_view kTitle = "          QUIRNEL3--- A CALCULATOR FOR COMPLEX NUMBERS";
constexpr std::string_view kVersionLine = "          VERSION " PROJECT_VERSION_TEXT;

// ", 1 STEP" or ", 5 STEPS".
void WriteCount(Console& console, std::string_view before, int count, std::string_view one,
                std::string_view many) {
  console.Write(before);
  console.Write(FormatInteger(count, 0).view());
  console.Write(" ");
  console.Write(count == 1 ? one : many);
}

// "A SESSION WAS KEPT ON 2026-12-25 AT 23:40." in local time, then
// "IT HOLDS 3 ENTRIES, 2 ACTIVE STORES AND 5 STEPS." (", MEMORIZING" and ", ENG DISPLAY" before
// the stop).
void WriteOffer(Console& console, const KeptState& kept) {
  char when[40] = "AT AN UNKNOWN TIME";
  const std::time_t at = static_cast<std::time_t>(kept.keptAt);
  std::tm local{};
  if (localtime_r(&at, &local) != nullptr)
    std::strftime(when, sizeof when, "ON %Y-%m-%d AT %H:%M", &local);
  const SessionSummary summary = Summarize(kept);
  console.Write("A SESSION WAS KEPT ");
  console.Write(when);
  WriteCount(console, ".\nIT HOLDS ", summary.entries, "ENTRY", "ENTRIES");
  WriteCount(console, ", ", summary.activeStores, "ACTIVE STORE", "ACTIVE STORES");
  WriteCount(console, " AND ", summary.steps, "STEP", "STEPS");
  if (kept.memorizing) console.Write(", MEMORIZING");
  if (kept.display == DisplayMode::kEngineering) console.Write(", ENG DISPLAY");
  console.Write(".\n");
}

}  // namespace

void Calculator::ShowTitle() {
  console_.Clear();
  console_.Write(kTitle);
  console_.Write("\n");
  console_.Write(kVersionLine);
  console_.Write("\n\n");
  if (!titleNote_.empty()) {
    console_.Write(titleNote_);
    console_.Write("\n");
  }
  if (offered_ != nullptr) {
    WriteOffer(console_, *offered_);
    console_.Write("THE KEY R BRINGS IT BACK; ANY OTHER KEY STARTS EMPTY.\n");
  }
  console_.Write("PRESS ANY KEY ");
  int key = 0;
  if (console_.ReadKey(key) != ReadStatus::kOk) return End();
  if (offered_ != nullptr && (key == 'R' || key == 'r')) BringBack(*offered_);
}

void Calculator::BringBack(const KeptState& kept) {
  state_.BringBack(kept);
  broughtBack_ = true;
}

// A replay cut short by the end is not kept going: the next session starts at the prompt.
void Calculator::KeepInto(KeptState& kept) const { static_cast<KeptFields&>(kept) = state_.kept(); }
