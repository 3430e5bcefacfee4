// The bookkeeping of the oracle comparisons: misrounded results counted by kind of argument, the
// first few shown in full, and the names of the shards a comparison runs in.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

class MissTally {
 public:
  static constexpr int kShown = 8;

  // Counts one miss of `kind`; the description is built only for the first few.
  template <typename Describe>
  void Miss(const char* kind, Describe describe) {
    ++byKind_[kind];
    if (++misses_ <= kShown) first_ += describe();
  }
  int misses() const { return misses_; }

  // The failure message: the misses by kind, then the first ones.
  std::string Report(const char* function, int compared) const {
    std::string text = std::string(function) + ": " + std::to_string(misses_) + " of " +
                       std::to_string(compared) +
                       " results differ from the correctly rounded ones; by kind:\n";
    for (const auto& [kind, n] : byKind_) text += "  " + kind + ": " + std::to_string(n) + "\n";
    return text + "the first ones:\n" + first_;
  }

 private:
  int misses_ = 0;
  std::map<std::string, int> byKind_;
  std::string first_;
};

// Test names "EXP_3" for the parameter (function index, shard) of a table with .name fields.
template <const auto& (*kTable)()>
std::string ShardName(const testing::TestParamInfo<std::tuple<int, int>>& info) {
  return std::string(kTable()[std::get<0>(info.param)].name) + "_" +
         std::to_string(std::get<1>(info.param));
}
