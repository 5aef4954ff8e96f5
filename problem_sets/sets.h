/*
 * Declares one function for each problem set, which returns the whole ExamSet by value. The rows
 * of the list hold their addresses, so a set is built only when its function is called.
 */
#pragma once

#include "problem_sets/exam_set.h"

namespace problem_sets {

ExamSet 컴퓨터활용능력기출유형01회A형();

ExamSet 컴퓨터활용능력기초01회();
ExamSet 컴퓨터활용능력기초02회();
ExamSet 컴퓨터활용능력기초03회();
ExamSet 컴퓨터활용능력기초04회();
ExamSet 컴퓨터활용능력기초05회();

ExamSet 컴퓨터활용능력실력01회();
ExamSet 컴퓨터활용능력실력02회();
ExamSet 컴퓨터활용능력실력03회();
ExamSet 컴퓨터활용능력실력04회();
ExamSet 컴퓨터활용능력실력05회();

ExamSet 컴퓨터활용능력합격01회();
ExamSet 컴퓨터활용능력합격02회();
ExamSet 컴퓨터활용능력합격03회();
ExamSet 컴퓨터활용능력합격04회();
ExamSet 컴퓨터활용능력합격05회();

ExamSet 컴퓨터활용능력기출01회A형();
ExamSet 컴퓨터활용능력기출02회A형();
ExamSet 컴퓨터활용능력기출03회A형();
ExamSet 컴퓨터활용능력기출04회A형();
ExamSet 컴퓨터활용능력기출05회A형();

}  // namespace problem_sets
