/*
 * Describes one practice set as plain data: five worksheets, each with what it holds at the start
 * and the tasks that complete it. Start edits write the given tables, and each task carries its
 * change together with its wording, so that the page and the solution come from the same entry.
 * Ranges are written out by hand, so a row added to a table shifts what lies below it, and the
 * ranges over it must follow. The number of tasks counts too, since the page's headings give fixed
 * points: five calculations of 8 points, and eight chart tasks.
 */
#include "resources/practice/sets.h"

namespace practice {

// clang-format off
PracticeSet Pass4() {
  // The members stand in declaration order, as designated initializers require. Some results to
  // check against: in [표1], E4 is (12,000 + 4,500) × 12 = 198,000; in [표3], six of the eight rows
  // name a method, so the count is 6; in [표5], E31 is 278 / 3, shown as 92.7. The total row of the
  // formats sheet says 8 contracts, which must match rows 4 to 11. The list's formats are joined
  // with + because they are one graded item. The chart's ranges take in the header in row 4, and
  // its options affect task 5, the title's font, which needs the title that they enter.
  return {
    .title = "합격다지기 4회",

    .entry = {"든든보험 보험금 청구 접수 현황", "A3", R"(
      접수번호 | 접수일 | 피보험자 | 나이 | 보험 종류 | 청구 사유 | 청구액 | 보상 비율
      CL-7012 | 2026-04-01 | 감우석 | 47 | 실손 | 입원 | 1,840,000 | 80%
      CL-7035 | 2026-04-03 | 계선아 | 32 | 자동차 | 접촉 사고 | 960,000 | 70%
      CL-7058 | 2026-04-07 | 단지혁 | 28 | 여행자 | 휴대품 파손 | 235,000 | 90%
      CL-7074 | 2026-04-08 | 라미경 | 55 | 화재 | 누전 | 7,420,000 | 100%
      CL-7109 | 2026-04-13 | 명승재 | 61 | 치아 | 보철 치료 | 1,300,000 | 50%
      CL-7126 | 2026-04-15 | 복연주 | 39 | 실손 | 통원 | 148,000 | 80%
      CL-7143 | 2026-04-20 | 사공훈 | 44 | 상해 | 골절 | 620,000 | 100%
      CL-7181 | 2026-04-22 | 어수정 | 26 | 여행자 | 항공 지연 | 187,000 | 90%
      CL-7207 | 2026-04-24 | 옥동규 | 58 | 자동차 | 침수 | 5,650,000 | 85%
      CL-7232 | 2026-04-28 | 제아름 | 35 | 상해 | 화상 | 410,000 | 100%
      CL-7269 | 2026-04-30 | 피정완 | 50 | 실손 | 수술 | 3,275,000 | 80%)"},

    .formats = {
      {Put("B1", "장기 보험 계약 관리 대장"),
       Rows("B3", R"(
         증권번호 | 계약자 | 상품명 | 滿期 | 월 보험료 | 납입 총액 | 가입 금액 | 납입 방법 | 설계사
         LP-3104 | 경수호 | 행복연금 | 20 | 300000 | | 80000000 | 자동이체 | 하윤지
         LP-3129 | 국예진 | 안심건강 | 30 | 86500 | | 50000000 | 카드 | 현상우
         LP-3157 | 기태영 | 가족종신 | 25 | 214000 | | 100000000 | 자동이체 | 하윤지
         LP-3182 | 남궁솔 | 꿈나무 | 15 | 58000 | | 30000000 | 카드 | 호민정
         LP-3216 | 맹주원 | 목돈저축 | 10 | 450000 | | 60000000 | 자동이체 | 현상우
         LP-3240 | 반가영 | 안심건강 | 20 | 112000 | | 50000000 | 지로 | 호민정
         LP-3273 | 소재필 | 행복연금 | 15 | 250000 | | 50000000 | 자동이체 | 하윤지
         LP-3298 | 왕서희 | 가족종신 | 30 | 167000 | | 90000000 | 카드 | 현상우
         합계 | | | | | | | 계약 8건 |)"),
       Fill("G4:G11", "=F4*12*E4"), Fill("F12:H12", "=SUM(F4:F11)"),
       Given(Format("B3:J3, B4:E11, I4:J11", {.vertical = model::VerticalAlignment::kBottom}))},
      {Format("B1:J1", {.merge = true, .font = {.name = "궁서체", .size = 20, .bold = true}}),
       Format("B12:E12, I12:J12", {.merge = true}),
       Format("E4:E11", {.number = {R"(0"년")"}}),
       Format("F4:H12", {.number = kCommaStyle}),
       Format("B3:J3, B4:E11, I4:J11", {.center = true, .vertical = model::VerticalAlignment::kCenter}),
       ShowPhonetic("E3", "만기"),
       AllBorders("B3:J12")},
    },

    // The item is an auto format, a command that a current Excel hides, so the page asks for its parts one by one.
    // The widths are given: they are compared exactly, and one that is typed comes out otherwise on a scaled display.
    .list = {
      {Caption("B1", "지점별 신규 계약 건수"),
       Rows("B3", R"(
         지점 | 연금 | 건강 | 자동차 | 화재 | 합계
         광화문 | 84 | 152 | 231 | 37 |
         여의도 | 126 | 138 | 174 | 29 |
         판교 | 97 | 164 | 208 | 18 |
         유성 | 58 | 109 | 186 | 42 |
         동래 | 63 | 121 | 197 | 51 |
         완산 | 41 | 87 | 143 | 33 |
         합계 | | | | |)"),
       Fill("G4:G9", "=SUM(C4:F4)"), Fill("C10:G10", "=SUM(C4:C9)"), Given(Format("B3:G10", {.width = 12}))},
      {Format("B3:G3", {.center = true, .font = {.bold = true}, .fill = kPaleBlue}) +
       Format("B4:B10", {.center = true}) +
       Format("B10:G10", {.font = {.bold = true}, .fill = kIvory}) +
       Format("C4:G10", {.number = {R"(#,##0"건")"}}) +
       AllBorders("B3:G10", Outline::kThick) + Task{{"▶ 열 너비는 바꾸지 말 것"}}},
    },

    .calculations = {
      {Caption("A2", "[표1] 운전자 보험료 산출"),
       Table("A3", R"(
         계약자 | 기본 보험료 | 특약 보험료 | 납입 개월 | 납입액
         경수호 | 12,000 | 4,500 | 12 |
         국예진 | 15,000 | 7,200 | 24 |
         기태영 | 9,800 | 3,100 | 36 |
         맹주원 | 18,500 | 6,400 | 6 |
         반가영 | 13,200 | 5,800 | 18 |)"),
       Caption("G2", "[표2] 자동차 보험 갱신 심사"),
       Table("G3", R"(
         계약자 | 사고 건수 | 판정
         감우석 | 0 |
         계선아 | 2 |
         단지혁 | 1 |
         라미경 | 0 |
         명승재 | 3 |
         복연주 | 1 |
         사공훈 | 0 |
         어수정 | 4 |
         옥동규 | 2 |)"),
       Caption("A15", "[표3] 청구 서류 제출 현황"),
       Table("A16", R"(
         접수번호 | 청구인 | 제출 방법
         CL-7301 | 동하람 | 우편
         CL-7314 | 두성민 | 방문
         CL-7328 | 목지연 |
         CL-7336 | 빈태수 | 모바일
         CL-7352 | 선우진 | 팩스
         CL-7367 | 승혜원 |
         CL-7379 | 예준기 | 모바일
         CL-7385 | 용나래 | 방문
         제출 인원 | |)"),
       Given(Format("A25:B25", {.merge = true})),
       Caption("G16", "[표4] 계약 갱신 안내"),
       Table("G17", R"(
         계약자 | 상품명 | 가입일 | 갱신 월
         위성찬 | 안심건강 | 2021-03-15 |
         음채린 | 튼튼치아 | 2023-11-02 |
         장대현 | 우리집화재 | 2019-07-28 |
         좌은솔 | 안심건강 | 2024-01-09 |
         지명훈 | 바른운전 | 2022-09-21 |
         채송화 | 꿈나무 | 2020-05-06 |
         태건희 | 바른운전 | 2025-12-17 |
         팽유리 | 튼튼치아 | 2023-06-30 |)"),
       Caption("A29", "[표5] 설계사 교육 평가"),
       Table("A30", R"(
         설계사 | 상품 지식 | 법규 | 상담 실습 | 평가 점수
         하윤지 | 94 | 88 | 96 |
         현상우 | 82 | 91 | 79 |
         호민정 | 76 | 84 | 90 |
         형준서 | 89 | 73 | 85 |
         황이슬 | 97 | 95 | 88 |)")},
      {Calculate({"E4:E8", "=(B4+C4)*D4", "#,##0", "[표1]의 납입액을 계산하시오.",
                  "납입액 = (기본 보험료 + 특약 보험료) × 납입 개월", UseAll("+;*")}),
       Calculate({"I4:I12", R"(=IF(H4>=2,"할증",IF(H4=1,"유지","할인")))", kTextResult, "[표2]의 판정을 표시하시오.",
                  "사고 건수가 2 이상이면 ‘할증’, 1이면 ‘유지’, 0이면 ‘할인’", UseAll("IF")}),
       Calculate({"C25", "=COUNTA(C17:C24)", "0", "[표3]의 제출 인원을 계산하시오.",
                  "제출 인원 = 제출 방법이 입력된 셀의 개수", UseOneOf("COUNT;COUNTA;SUM")}),
       Calculate({"J18:J25", R"(=MONTH(I18)&"월")", kTextResult, "[표4]의 갱신 월을 표시하시오.",
                  "가입일의 월 뒤에 ‘월’을 붙임 [표시 예: 2022-04-10 → 4월]", UseAll("MONTH;&")}),
       Calculate({"E31:E35", "=AVERAGE(B31:D31)", "0.0", "[표5]의 평가 점수를 계산하시오.",
                  "평가 점수 = 상품 지식, 법규, 상담 실습의 평균", UseOneOf("SUM;AVERAGE;RANK")})},
    },

    .chart = {
      .start = {Caption("B2", "보험 종류별 보험금 지급 현황"),
                Table("B4", R"(
                  보험 종류 | 담당 부서 | 청구 건수 | 지급 건수 | 지급액(백만원) | 처리 일수 | 만족도
                  실손 | 보상1팀 | 8,420 | 8,105 | 2,860 | 3 | 88
                  자동차 | 보상2팀 | 2,370 | 2,291 | 3,540 | 9 | 82
                  상해 | 보상1팀 | 1,640 | 1,518 | 1,320 | 5 | 86
                  화재 | 보상3팀 | 126 | 112 | 1,080 | 21 | 79
                  치아 | 보상1팀 | 1,150 | 1,064 | 790 | 4 | 90
                  운전자 | 보상2팀 | 480 | 447 | 650 | 7 | 85
                  여행자 | 보상3팀 | 1,930 | 1,872 | 460 | 2 | 93)")},
      .plan = {.type = {.kind = model::ChartKind::kPie}, .categories = "B4:B11", .series = {"F4:F11"},
               .target = "B15:H31"},
      .options = (EnterTitles({"보험 종류별 지급액 비율"}) + ShowLegend()).Affecting({5}),
      .looks = {SetFont(Element::kTitle, {.name = "바탕", .size = 16, .bold = true, .italic = true}),
                PlaceLegend(kLeft),
                ShowLabels(Label::kPercent),
                ShadeDownwards(kPaleBlue, kIvory)},
    },
  };
}
// clang-format on

}  // namespace practice
