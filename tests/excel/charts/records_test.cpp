/*
 * Writes raw records by hand into out_, has DrawingReader turn them into a sheet, and checks the
 * resulting model or the Error. A test writes its whole stream first and calls Read once at the
 * end, as sheet_ keeps what a reading adds.
 */
#include <gtest/gtest.h>

#include "excel/xls/chart/records.h"
#include "excel/xls/drawing_reader.h"

namespace excel::xls {
namespace {

// Records that our own writer never makes.
class DrawingRecordsTest : public testing::Test {
 protected:
  void WriteObject(escher::ObjectKind kind, int number) {
    out_.WriteWords(RecordType::kObj, {0x15, 4, static_cast<int>(kind), number});
  }

  // Each level opens a kBegin that nothing closes; kEof alone ends the chart. A depth of 0 gives a
  // chart substream with nothing between its start and its end.
  void WriteChart(int depth) {
    WriteObject(escher::ObjectKind::kChart, 1);
    out_.WriteBof(SubstreamKind::kChart);
    for (int level = 0; level < depth; ++level) {
      out_.Write(chart::kChart);
      out_.Write(chart::kBegin);
    }
    out_.Write(RecordType::kEof);
  }

  const model::Sheet& Read() {
    DrawingReader reader(lookups_, sheet_);
    for (RecordReader stream(out_.stream()); stream.Peek();) reader.Read(stream.Next(), stream);
    return sheet_;
  }

  RecordWriter out_;

 private:
  FontTable fonts_;
  MemoryBudget budget_;
  // Built from fonts_ and budget_, so it must stay declared after them.
  ChartLookups lookups_ = {fonts_, budget_};
  model::Sheet sheet_;
};

TEST_F(DrawingRecordsTest, ShapesAndTextsGoOnInContinueRecords) {
  WriteChart(1);
  // This shape data comes after the first chart but belongs to the comment written next, whose
  // auto_size it sets.
  out_.Write(RecordType::kContinue, escher::MakeProperties({{escher::kTextSwitches, {escher::kFitShapeToText}}}));
  WriteObject(escher::ObjectKind::kComment, 7);
  // The 4 counts the characters of both text records, ab and 메모, and the 16 the zero bytes after
  // them.
  out_.WriteWords(RecordType::kTxo, {0, 0, 0, 0, 0, 4, 16, 0, 0});
  out_.Write(RecordType::kContinue, Fields().Characters(u"ab"));
  out_.Write(RecordType::kContinue, Fields().Characters(u"메모"));
  out_.Write(RecordType::kContinue, Fields().Zeros(16));
  out_.Write(RecordType::kContinue, escher::MakeAnchor({.anchor = {{{3, 2}}, {{9, 5}}}}));
  WriteChart(1);
  out_.WriteWords(RecordType::kNote, {4, 1, 0, 7, 0});
  // No object here has number 8, so this note makes no comment and the size stays 1.
  out_.WriteWords(RecordType::kNote, {5, 1, 0, 8, 0});

  const model::Sheet& sheet = Read();
  ASSERT_EQ(sheet.comments.size(), 1);
  EXPECT_EQ(sheet.comments.at({4, 1}).text, "ab메모");
  EXPECT_TRUE(sheet.comments.at({4, 1}).auto_size);
  EXPECT_EQ(sheet.chart_objects.at(1).anchor.bottom_right.cell, (CellAddress{9, 5}));
}

TEST_F(DrawingRecordsTest, AShadowMayStandInTheXmlOfAFrameAlone) {
  for (const std::string_view effect : {"<a:effectLst/>", "<a:effectLst><a:outerShdw/></a:effectLst>"}) {
    WriteObject(escher::ObjectKind::kChart, 1);
    out_.WriteBof(SubstreamKind::kChart);
    out_.Write(chart::kChart);
    out_.Write(chart::kBegin);
    out_.WriteWords(chart::kFrame, {0, 0});
    out_.Write(chart::kBegin);
    Fields look;
    look.Zeros(20).U32(effect.size());
    for (const char letter : effect) look.U8(letter);
    out_.Write(chart::kShapePropsStream, look);
    out_.Write(RecordType::kEof);
  }

  const model::Sheet& sheet = Read();
  EXPECT_FALSE(sheet.chart_objects.at(0).chart.chart_area.shadow);
  EXPECT_TRUE(sheet.chart_objects.at(1).chart.chart_area.shadow);
}

TEST_F(DrawingRecordsTest, EndlessNestingIsRefused) {
  WriteChart(100'000);
  EXPECT_THROW(Read(), Error);
}

TEST_F(DrawingRecordsTest, AFloodOfTinyChartsIsRefused) {
  // None of these charts nests at all, so it is their number that must lead to the Error.
  for (int count = 0; count < 100'000; ++count) WriteChart(0);
  EXPECT_THROW(Read(), Error);
}

}  // namespace
}  // namespace excel::xls
