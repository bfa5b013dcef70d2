#include "records/report_writes.hpp"

#include <span>

#include "records/report_renderer.hpp"
#include "records/report_templates.hpp"

namespace rodheat {
namespace {

void render(Units& units, const PreparedTemplate& report_template,
            std::span<const float> values = {}) {
  render_template(units, kReportUnit, report_template, values);
}

}  // namespace

std::array<float, 18> input_values(const WorkingStore& w) {
  return {w.QLIN.value(),  w.HFILM.value(),  w.TBULK.value(),  w.DPEL.value(), w.DROD.value(),
          w.CLTHK.value(), w.XHE.value(),    w.XXE.value(),    w.FDF.value(),  w.PCON.value(),
          w.ALPHA.value(), w.EMFUEL.value(), w.EMCLAD.value(), w.EMPC.value(), w.HMEYER.value(),
          w.RPEL.value(),  w.RCLAD.value(),  w.GAP.value()};
}

std::array<float, 11> dean_values(const WorkingStore& w) {
  return {w.TBULK.value(),  w.TCO.value(),   w.TCI.value(),  w.TSD.value(),
          w.T34.value(),    w.T12.value(),   w.T14.value(),  w.TO.value(),
          w.HGAPM1.value(), w.HGAPR.value(), w.XKMIX.value()};
}

std::array<float, 12> ross_stoute_values(const WorkingStore& w) {
  return {w.TBULK.value(),  w.TCO.value(),    w.TCI.value(),  w.TSR.value(),
          w.T34.value(),    w.T12.value(),    w.T14.value(),  w.TO.value(),
          w.HGAPM2.value(), w.HSOLID.value(), w.HGAS.value(), w.XKMIX.value()};
}

std::array<float, 12> weisman_mcdonald_values(const WorkingStore& w) {
  return {w.TBULK.value(),  w.TCO.value(),  w.TCI.value(), w.TSW.value(),
          w.T34.value(),    w.T12.value(),  w.T14.value(), w.TO.value(),
          w.HGAPM3.value(), w.FCON.value(), w.FAC.value(), w.XKMIX.value()};
}

void write_dean_report(Units& units, const WorkingStore& store) {
  render(units, kHeading);
  render(units, kInput, input_values(store));
  render(units, kDeanTitle);
  render(units, kDean, dean_values(store));
}

void write_ross_stoute_report(Units& units, const WorkingStore& store) {
  render(units, kRossStouteTitle);
  render(units, kRossStoute, ross_stoute_values(store));
}

void write_weisman_mcdonald_report(Units& units, const WorkingStore& store) {
  render(units, kWeismanMcDonaldTitle);
  render(units, kWeismanMcDonald, weisman_mcdonald_values(store));
}

}  // namespace rodheat
