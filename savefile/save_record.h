// The save file: exactly one 2042-byte SaveRecord, no header, version or checksum.
//
//   offset    size  field
//   0         1300  steps   100 slots of 13 bytes (Str12); slot s (1..100) at 13 * (s - 1)
//   1300       612  stores  51 slots of 12 bytes (Complex: re, im as Real48 images); store k at
//                           1300 + 12 * k
//   1912       130  labels  10 slots of 13 bytes (Str12); label k at 1912 + 13 * k
//
// A Str12 slot is a length byte (a length above 12 reads as 12) followed by 12 character bytes, of
// which those past the length have no meaning. The program is slot 1 up to, not including, the
// first slot whose text is exactly "! ". Bytes of no meaning (past each text, and every step slot
// after the end step) are never cleared: copy-out leaves whatever the record image held there, so
// they pass through a load and a save unchanged.
#pragma once

#include <cstdint>
#include <string_view>

#include "numbers/complex.h"
#include "numbers/text_forms.h"

// A text of at most 12 characters: a length byte and 12 character bytes, in memory as in a slot.
using Str12 = FixedText<12>;
static_assert(sizeof(Str12) == 13);

inline Str12 MakeStr12(std::string_view text) { return MakeText<12>(text); }

// The step that the calculator records for a typed line other than a number entry: the line
// upper-cased (a..z only), one blank appended, cut to 12 characters. A lone minus gives "- ",
// "!" the end step "! " and "rpt" the replay step "RPT ".
Str12 TypedStep(std::string_view typed);

constexpr int kMaxSteps = 100;
constexpr int kStoreCount = 51;
constexpr int kLabelCount = 10;
constexpr std::string_view kEndStep = "! ";

// The recorded program. Steps are numbered 1..100 as in the save file; place 0 is unused, and
// place 101 exists only for the editor, which may show an end step after a full record.
struct StepList {
  Str12 steps[kMaxSteps + 2];
};

struct StoreBank {
  Complex stores[kStoreCount];
  Str12 labels[kLabelCount];
};

constexpr int kSaveRecordSize = 2042;
constexpr int kStepsOffset = 0;
constexpr int kStoresOffset = 1300;
constexpr int kLabelsOffset = 1912;
constexpr int kStr12SlotSize = 13;
constexpr int kStoreSlotSize = 12;

// Where each slot lies in the record: step s (1..100), store k (0..50), label k (0..9).
constexpr int StepSlotOffset(int s) { return kStepsOffset + kStr12SlotSize * (s - 1); }
constexpr int StoreSlotOffset(int k) { return kStoresOffset + kStoreSlotSize * k; }
constexpr int LabelSlotOffset(int k) { return kLabelsOffset + kStr12SlotSize * k; }
static_assert(StepSlotOffset(kMaxSteps + 1) == kStoresOffset);
static_assert(StoreSlotOffset(kStoreCount) == kLabelsOffset);
static_assert(LabelSlotOffset(kLabelCount) == kSaveRecordSize);

struct SaveRecord {
  std::uint8_t bytes[kSaveRecordSize];
};
static_assert(sizeof(SaveRecord) == kSaveRecordSize);

// Copy-out: steps 1.. up to and including the first step that is exactly "! " (at most 100), all
// 51 stores, all 10 labels; every byte past a text's length stays as the record held it.
void CopyOut(const StepList& steps, const StoreBank& bank, SaveRecord& record);

// Copy-in: slots 1.. up to and including the first exactly "! " (at most 100) into steps 1..; the
// steps in memory after it are not touched; all 51 stores and 10 labels. A length above 12 reads
// as 12; the bytes past each text's length are cleared in memory, whatever the record holds there.
void CopyIn(const SaveRecord& record, StepList& steps, StoreBank& bank);
