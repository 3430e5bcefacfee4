// The byte layout of the save record and the two copy rules. Every field is encoded and decoded
// byte by byte at its offset, so the record image never depends on how the compiler lays out the
// structs in memory.
#include "savefile/save_record.h"

#include <algorithm>
#include <cstring>

namespace {

std::uint8_t ReadableLength(std::uint8_t length_byte) {
  return std::min<std::uint8_t>(length_byte, Str12::kCapacity);
}

bool IsEndStep(const Str12& step) {
  return std::string_view(step.chars, ReadableLength(step.length)) == kEndStep;
}

// Writes the length byte and the characters of the text; the rest of the slot keeps its bytes.
void EncodeStr12(const Str12& text, std::uint8_t* slot) {
  const std::uint8_t length = ReadableLength(text.length);
  slot[0] = length;
  std::memcpy(slot + 1, text.chars, length);
}

// Reads the text of a slot, a length byte above 12 taken as 12; the bytes past its length are
// cleared in memory (the record keeps what the file held there).
void DecodeStr12(const std::uint8_t* slot, Str12& text) {
  text.Assign(std::string_view(reinterpret_cast<const char*>(slot + 1), ReadableLength(slot[0])));
}

void EncodeComplex(Complex value, std::uint8_t* slot) {
  StoreReal48(value.re, slot);
  StoreReal48(value.im, slot + 6);
}

Complex DecodeComplex(const std::uint8_t* slot) {
  return Complex{LoadReal48(slot), LoadReal48(slot + 6)};
}

}  // namespace

Str12 TypedStep(std::string_view typed) {
  Str12 step = MakeStr12(typed);
  step.UpperCase();
  if (step.length < Str12::kCapacity) step.chars[step.length++] = ' ';
  return step;
}

void CopyOut(const StepList& steps, const StoreBank& bank, SaveRecord& record) {
  for (int s = 1; s <= kMaxSteps; ++s) {
    EncodeStr12(steps.steps[s], record.bytes + StepSlotOffset(s));
    if (IsEndStep(steps.steps[s])) break;
  }
  for (int k = 0; k < kStoreCount; ++k) {
    EncodeComplex(bank.stores[k], record.bytes + StoreSlotOffset(k));
  }
  for (int k = 0; k < kLabelCount; ++k) {
    EncodeStr12(bank.labels[k], record.bytes + LabelSlotOffset(k));
  }
}

void CopyIn(const SaveRecord& record, StepList& steps, StoreBank& bank) {
  for (int s = 1; s <= kMaxSteps; ++s) {
    DecodeStr12(record.bytes + StepSlotOffset(s), steps.steps[s]);
    if (IsEndStep(steps.steps[s])) break;
  }
  for (int k = 0; k < kStoreCount; ++k) {
    bank.stores[k] = DecodeComplex(record.bytes + StoreSlotOffset(k));
  }
  for (int k = 0; k < kLabelCount; ++k) {
    DecodeStr12(record.bytes + LabelSlotOffset(k), bank.labels[k]);
  }
}
