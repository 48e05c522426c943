// The five layout percentages that drive the automatic placement of the frames.
#include "model/TThNoshiLayout.h"

TThNoshiLayout::TThNoshiLayout() { ResetDefaults(); }

void TThNoshiLayout::ResetDefaults() {
  HorizontalSpacePercentage = 4;
  CenterMarginPercentage = 10;
  UpDownMarginPercentage = 10;
  PostPercentage = 14;
  NamePercentage = 25;
}
