// Saves two versions of a document over one file in turn until it is killed; the crash test's victim.
#include "model/TThNoshiManager.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: document_saver FACTORY_DOCUMENT TARGET\n");
    return 2;
  }
  TThNoshiManager versions[2];
  for (int i = 0; i < 2; ++i) {
    if (!versions[i].LoadFromFile(LocalPath(argv[1]))) return 1;
    // The second version is larger, so that a cut-off write of it could pass for neither.
    versions[i].StringFrames.Items(0)->Content = Cp932Text(std::string(i == 0 ? 10 : 100000, 'A' + i));
  }
  for (unsigned long round = 0;; ++round)
    if (!versions[round % 2].SaveToFile(LocalPath(argv[2]))) return 1;
}
