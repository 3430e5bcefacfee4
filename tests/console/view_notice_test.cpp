// The notice of a terminal smaller than the screen names exactly the rows and columns out of view.
#include "console/view_notice.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  int top, rows, left, columns;
  const char* notice;
};

TEST(HiddenPartsNotice, NamesWhatIsOutOfView) {
  const Case cases[] = {
      {0, 25, 0, 80, ""},                                  // everything in view
      {0, 9, 0, 40, "HIDDEN: ROWS 10-25, COLUMNS 41-80"},  // the top left only
      {0, 24, 0, 80, "HIDDEN: ROW 25"},                    // one row
      {14, 11, 0, 80, "HIDDEN: ROWS 1-14"},                // scrolled to the bottom
      {1, 23, 0, 80, "HIDDEN: ROWS 1, 25"},                // one above, one below
      {12, 11, 0, 40, "HIDDEN: ROWS 1-12, 24-25, COLUMNS 41-80"},
      {0, 25, 0, 79, "HIDDEN: COLUMN 80"},
      {0, 25, 0, 1, "HIDDEN: COLUMNS 2-80"},
      // Columns scrolled in from the left, as a line typed at a narrow terminal needs.
      {0, 9, 5, 40, "HIDDEN: ROWS 10-25, COLUMNS 1-5, 46-80"},
      {0, 25, 60, 20, "HIDDEN: COLUMNS 1-60"},
      {0, 25, 1, 79, "HIDDEN: COLUMN 1"},
      {3, 22, 1, 78, "HIDDEN: ROWS 1-3, COLUMNS 1, 80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HiddenPartsNotice(c.top, c.rows, c.left, c.columns).view(), c.notice)
        << "top " << c.top << ", " << c.rows << " rows, left " << c.left << ", " << c.columns
        << " columns";
  }
}

}  // namespace
