#include "foundation/system/OutilsAdresseMail.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include "foundation/base/Chaine.h"

namespace cy {

namespace {

// The pattern is compiled once for the process; each check makes its own
// match data, so threads may check at the same time. The match limits bound
// the work on hostile input.
class TExpressionAdresse {
 public:
  TExpressionAdresse() {
    static const char16_t cMotif[] = u"^([^\\s@\\.]+\\.)*[^\\s@\\.]+@([^\\s@\\.]+\\.)+[^\\s@\\.]+$";
    int LErreur = 0;
    PCRE2_SIZE LPosition = 0;
    FCode = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(cMotif), PCRE2_ZERO_TERMINATED,
                          PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &LErreur, &LPosition, nullptr);
    FContexte = pcre2_match_context_create(nullptr);
    if (FContexte) {
      pcre2_set_match_limit(FContexte, 100000);
      pcre2_set_depth_limit(FContexte, 1000);
    }
  }
  bool Correspond(const String& ATexte) const {
    if (!FCode) return false;
    pcre2_match_data* LDonnees = pcre2_match_data_create_from_pattern(FCode, nullptr);
    if (!LDonnees) return false;
    const int R = pcre2_match(FCode, reinterpret_cast<PCRE2_SPTR>(ATexte.data()), ATexte.size(), 0, PCRE2_NOTEMPTY,
                              LDonnees, FContexte);
    pcre2_match_data_free(LDonnees);
    return R >= 0;  // errors (limits reached) count as no match
  }

 private:
  pcre2_code* FCode = nullptr;
  pcre2_match_context* FContexte = nullptr;
};

const TExpressionAdresse& ExpressionAdresse() {
  static const TExpressionAdresse* sExpression = new TExpressionAdresse;  // kept to the end of the process
  return *sExpression;
}

}  // namespace

bool TOutilsAdresseMail::SontCorrectementFormees(const String& AAdresseMail) {
  if (AAdresseMail.empty()) return true;
  std::size_t LDebut = 0;
  for (;;) {
    const std::size_t LFin = AAdresseMail.find(u';', LDebut);
    const String LPartie = Trim(std::u16string_view(AAdresseMail).substr(
        LDebut, LFin == String::npos ? String::npos : LFin - LDebut));
    if (!ExpressionAdresse().Correspond(LPartie)) return false;
    if (LFin == String::npos) return true;
    LDebut = LFin + 1;
  }
}

}  // namespace cy
