/*
 * Gathers the sets by calling their builders in list order; every call builds the descriptions
 * afresh.
 */
#include "resources/practice/sets.h"

namespace practice {

std::vector<PracticeSet> PracticeSets() {
  // clang-format off
  return {
      Pattern1(),
      Basic1(), Basic2(), Basic3(), Basic4(), Basic5(),
      Skill1(), Skill2(), Skill3(), Skill4(), Skill5(),
      Pass1(), Pass2(), Pass3(), Pass4(), Pass5(),
      Past1(), Past2(), Past3(), Past4(), Past5(),
  };
  // clang-format on
}

}  // namespace practice
