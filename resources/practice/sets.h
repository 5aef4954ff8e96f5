#pragma once

#include <vector>

#include "resources/practice/practice_set.h"

namespace practice {

// All 21, in the order of the problem-set list.
std::vector<PracticeSet> PracticeSets();

// 유형분석
PracticeSet Pattern1();

// 기초다지기
PracticeSet Basic1();
PracticeSet Basic2();
PracticeSet Basic3();
PracticeSet Basic4();
PracticeSet Basic5();

// 실력다지기
PracticeSet Skill1();
PracticeSet Skill2();
PracticeSet Skill3();
PracticeSet Skill4();
PracticeSet Skill5();

// 합격다지기
PracticeSet Pass1();
PracticeSet Pass2();
PracticeSet Pass3();
PracticeSet Pass4();
PracticeSet Pass5();

// 기출문제
PracticeSet Past1();
PracticeSet Past2();
PracticeSet Past3();
PracticeSet Past4();
PracticeSet Past5();

}  // namespace practice
