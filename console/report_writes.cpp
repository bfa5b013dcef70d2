#include "console/report_writes.hpp"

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

std::array<float, 18> input_values(const CaseInput& r) {
  return {r.QLIN, r.HFILM, r.TBULK,  r.DPEL,   r.DROD, r.CLTHK,  r.XHE,  r.XXE,   r.FDF,
          r.PCON, r.ALPHA, r.EMFUEL, r.EMCLAD, r.EMPC, r.HMEYER, r.RPEL, r.RCLAD, r.GAP};
}

std::array<float, 11> dean_values(float TBULK, const CladdingResult& c, const DeanResult& d) {
  return {TBULK, c.TCO, c.TCI, d.TSD, d.T34, d.T12, d.T14, d.TO, d.HGAPM1, d.HGAPR, d.XKMIX};
}

std::array<float, 12> ross_stoute_values(float TBULK, const CladdingResult& c,
                                         const RossStouteResult& rs) {
  return {TBULK,  c.TCO, c.TCI,     rs.TSR,    rs.T34,  rs.T12,
          rs.T14, rs.TO, rs.HGAPM2, rs.HSOLID, rs.HGAS, rs.XKMIX};
}

std::array<float, 12> weisman_mcdonald_values(float TBULK, const CladdingResult& c,
                                              const WeismanMcDonaldResult& wm) {
  return {TBULK,  c.TCO, c.TCI,     wm.TSW,  wm.T34, wm.T12,
          wm.T14, wm.TO, wm.HGAPM3, wm.FCON, wm.FAC, wm.XKMIX};
}

void write_dean_report(Units& units, const CaseInput& record, const CladdingResult& cladding,
                       const DeanResult& dean) {
  render(units, kHeading);
  render(units, kInput, input_values(record));
  render(units, kDeanTitle);
  render(units, kDean, dean_values(record.TBULK, cladding, dean));
}

void write_ross_stoute_report(Units& units, float TBULK, const CladdingResult& cladding,
                              const RossStouteResult& ross_stoute) {
  render(units, kRossStouteTitle);
  render(units, kRossStoute, ross_stoute_values(TBULK, cladding, ross_stoute));
}

void write_weisman_mcdonald_report(Units& units, float TBULK, const CladdingResult& cladding,
                                   const WeismanMcDonaldResult& weisman_mcdonald) {
  render(units, kWeismanMcDonaldTitle);
  render(units, kWeismanMcDonald, weisman_mcdonald_values(TBULK, cladding, weisman_mcdonald));
}

}  // namespace rodheat
