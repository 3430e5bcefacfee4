// A calculator session on the test console, for the in-process tests: lines are typed one after
// another, every screen shown at a read is kept, and the stack and stores are read as the texts
// the screen shows for them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "calc/calculator_test_seam.h"
#include "console/test_console.h"
#include "numbers/text_forms.h"

// The two 17-character texts of a complex value, back to back, as a stack row shows them.
inline std::string Shown(const Complex& value) {
  return std::string(FormatReal(value.re).view()) + std::string(FormatReal(value.im).view());
}

// The number pair typed as "RE IM", as a stack row shows it.
inline std::string Pair(std::string_view re, std::string_view im = "0") {
  return Shown(Complex{ParseReal(re).value, ParseReal(im).value});
}

inline Complex Value(std::string_view re, std::string_view im = "0") {
  return Complex{ParseReal(re).value, ParseReal(im).value};
}

class CalcSession : public ::testing::Test, public RefusalListener {
 protected:
  CalcSession() {
    calc.ListenForRefusals(this);
    console.OnRead([this](const TestConsole& c) {
      screens.push_back(c.Rows());
      if (onEachRead) onEachRead(c);
    });
  }

  // Looks at the console at every read from now on, beside keeping the screen.
  void OnEachRead(std::function<void(const TestConsole&)> look) { onEachRead = std::move(look); }

  // Types the lines one after another and runs until every line is used and no replay is going
  // on; keys for help pages and names at prompts are typed as lines too.
  void Type(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) console.Line(std::string(line));
    RunQueued();
  }
  void RunQueued() {
    while (!calc.ended() && (!console.scriptEmpty() || calc.state().autoMode())) calc.RunCycle();
  }

  // The main screen the next cycle draws (that cycle finds no more input and ends the session).
  std::vector<std::string> MainScreen() {
    calc.RunCycle();
    return screens.back();
  }

  // The stack from X1 down, as the screen shows it.
  std::vector<std::string> Stack() const {
    std::vector<std::string> rows;
    const OperandStack& stack = calc.state().stack();
    for (int i = stack.depth; i >= 1; --i) rows.push_back(Shown(stack.entries[i]));
    return rows;
  }

  // Puts a value and a label into store k directly, as a loaded file could.
  void Labeled(int k, std::string_view label, Complex value) {
    WritableState(calc).SetStore(k, value);
    WritableState(calc).SetLabel(k, label);
  }

  // Every refusal so far, in order, as the screen shows its message.
  void Refused(const Refusal& refusal) override {
    refusals.push_back("!! " + std::string(refusal.message()) + " !!");
    refusedLines.emplace_back(refusal.line);
  }
  const std::vector<std::string>& Refusals() const { return refusals; }

  const Complex& StoreValue(int k) const { return calc.state().bank().stores[k]; }
  std::string Label(int k) const { return std::string(calc.state().bank().labels[k].view()); }
  std::string Step(int s) const { return std::string(calc.state().program().steps[s].view()); }
  // The program up to its end step, the end step included.
  std::vector<std::string> Program() const {
    std::vector<std::string> steps;
    for (int s = 1; s <= kMaxSteps; ++s) {
      steps.push_back(Step(s));
      if (steps.back() == "! ") break;
    }
    return steps;
  }

  TestConsole console;
  Calculator calc{console};
  std::vector<std::vector<std::string>> screens;  // every screen shown at a read, in order
  std::function<void(const TestConsole&)> onEachRead;
  std::vector<std::string> refusals;
  std::vector<std::string> refusedLines;  // the line each refusal was about
};

inline const std::string kPrompt = "ENTER CMPLX NO.OR ORDER (\"H\" FOR HELP)   ";
inline const std::string kInvalid = "!! INVALID COMMAND !!";
inline const std::string kStackFull = "!! STACK FULL !!";
inline const std::string kStoreFull = "!! STORE FULL !!";
inline const std::string kArithmeticError = "!! ARITHMETIC ERROR !!";
inline const std::string kFileError = "!! FILE ERROR !!";
inline const std::string kFileNotFound = "!! FILE NOT FOUND !!";
inline const std::string kNotNumberPair = "!! NOT A NUMBER PAIR !!";
inline const std::string kNotRecallable = "!! LABEL READS AS A COMMAND OR NUMBER !!";
inline const std::string kLabelTooLong = "!! LABEL OVER 12 CHARACTERS !!";
inline const std::string kLineTooLong = "!! LINE OVER 37 CHARACTERS !!";
inline const std::string kStepTooLong = "!! STEP OVER 12 CHARACTERS !!";
inline const std::string kWordAfter = "!! NO WORD MAY FOLLOW THIS COMMAND !!";
inline const std::string kProgramFull = "!! PROGRAM FULL AT 50 STEPS !!";
using Messages = std::vector<std::string>;
