// The notice of a terminal smaller than the screen names exactly the rows and columns out of view.
#include "console/view_notice.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  int top, rows, columns;
  const char* notice;
};

TEST(HiddenPartsNotice, NamesWhatIsOutOfView) {
  const Case cases[] = {
      {0, 25, 80, ""},                                  // everything in view
      {0, 9, 40, "HIDDEN: ROWS 10-25, COLUMNS 41-80"},  // the top left only
      {0, 24, 80, "HIDDEN: ROW 25"},                    // one row
      {14, 11, 80, "HIDDEN: ROWS 1-14"},                // scrolled to the bottom
      {1, 23, 80, "HIDDEN: ROWS 1, 25"},                // one above, one below
      {12, 11, 40, "HIDDEN: ROWS 1-12, 24-25, COLUMNS 41-80"},
      {0, 25, 79, "HIDDEN: COLUMN 80"},
      {0, 25, 1, "HIDDEN: COLUMNS 2-80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HiddenPartsNotice(c.top, c.rows, c.columns).view(), c.notice)
        << "top " << c.top << ", " << c.rows << " rows, " << c.columns << " columns";
  }
}

}  // namespace
