#include "domain/vocabulaire/Type_Mention.h"

namespace cy {

CY_DEFINIR_ENUMERATIONS(CY_ENUMERATIONS_MENTION)

namespace detail_mention {

constexpr TResourceString cLibellesMention[] = {
    {nullptr, nullptr},
    {u"Type_Mention_MentionA", u"Très Bien"},
    {u"Type_Mention_MentionB", u"Bien"},
    {u"Type_Mention_MentionC", u"Assez Bien"},
    {u"Type_Mention_MentionD", u"Passable"},
    {u"Type_Mention_MentionE", u"Passable"},
    {u"Type_Mention_MentionFX", u"Insuffisant"},
    {u"Type_Mention_MentionF", u"Insuffisant"}};
static_assert(std::size(cLibellesMention) == static_cast<std::size_t>(NombreValeurs<TypeMention>()));

constexpr Integer cPourcentsMin[] = {0, 100, 90, 65, 35, 10, 0, -50};

}  // namespace detail_mention

TArray<TypeMention> ToutesLesMentions() {
  return {MentionA, MentionB, MentionC, MentionD, MentionE, MentionFX, MentionF};
}

String LibelleParDefaut(TypeMention AMention) {
  return TexteDeTable(detail_mention::cLibellesMention, std::size(detail_mention::cLibellesMention),
                      static_cast<Int64>(AMention));
}

Integer PourcentMinParDefaut(TypeMention AMention) {
  const auto I = static_cast<std::size_t>(AMention);
  return I < std::size(detail_mention::cPourcentsMin) ? detail_mention::cPourcentsMin[I] : 0;
}

TypeNote NoteEquivMinParDefaut(TypeMention AMention, TypeNote ABareme, TypeNote ASeuil) {
  const Double S = ASeuil.Valeur;
  const Double E = ABareme.Valeur - S;
  switch (AMention) {
    case MentionA: return TypeNote(S + E * 4 / 5);
    case MentionB: return TypeNote(S + E * 3 / 5);
    case MentionC: return TypeNote(S + E * 2 / 5);
    case MentionD: return TypeNote(S + E / 5);
    case MentionE: return TypeNote(S);
    case MentionFX: return TypeNote(S / 2);
    case MentionF: return TypeNote(0.0);
    default: return TypeNote::DepuisBits(TypeNote::kBitsVide);
  }
}

TypeMention MentionPrecedente(TypeMention AMention) {
  if (AMention == PasDeMention || AMention == MentionA || AMention > MentionF) return AMention;
  return static_cast<TypeMention>(AMention - 1);
}

TypeMention MentionSuivante(TypeMention AMention) {
  if (AMention == PasDeMention || AMention >= MentionF) return AMention;
  return static_cast<TypeMention>(AMention + 1);
}

}  // namespace cy
