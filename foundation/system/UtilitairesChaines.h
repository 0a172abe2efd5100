// Stateless string utilities used across the system: searching, splitting,
// editing, Unicode folding for comparisons, encodings, escaped lists and the
// three-way comparers on which record comparers are chained.
#pragma once

#include "foundation/base/Encodage.h"
#include "foundation/base/Types.h"

namespace cy {

// ---- Searching and extracting --------------------------------------------------
// 1-based position of the last occurrence of AMotif in ATexte, 0 when none;
// a start limit between 1 and the last possible start begins the backward search there.
Integer PositionDerniereOccurrence(const String& AMotif, const String& ATexte, Integer ALimiteDebut = 0);
// Returns the text before the first separator and leaves what follows it in ATexte.
String ExtraireJeton(String& ATexte, Char ASeparateur);
String ExtraireJeton(String& ATexte, const String& ASeparateur);
String ExtraireEntre(const String& ATexte, const String& ADebut, const String& AFin);
bool CaractereDansChaine(Char ACaractere, const String& ATexte);
bool ContientNonAscii(const String& ATexte);

// ---- Splitting, joining, editing -------------------------------------------------
// ANombreMax -1 means no limit; the last part keeps the remaining separators.
TArray<String> DecouperChaine(const String& ATexte, const String& ASeparateur, Integer ANombreMax = -1,
                              bool ATrim = false);
// Items 0..AIndiceHaut joined with the separator (-1 gives "").
String JoindreChaines(const String& ASeparateur, const TArray<String>& AItems, Integer AIndiceHaut);
String JoindreChaines(const String& ASeparateur, const TArray<String>& AItems);
String CompleterAvecEspaces(const String& ATexte, Integer ALargeur);
void SupprimerCaracteres(String& ATexte, const String& ACaracteres);
String SupprimerCaractere(const String& ATexte, Char ACaractere);
void RemplacerCaracteres(String& ATexte, const String& ACaracteres, const String& ARemplacement);
String PremiereLettreEnMajuscule(const String& ATexte);
void ConcatenerAvecSeparateur(String& ATexte, const String& AValeur, const String& ASeparateur);

// ---- Unicode folding and normalisation ----------------------------------------------
// Mapping flags of ReplierChaine, with the values the system stores.
inline constexpr Cardinal MAP_FOLDCZONE = 0x10;          // compatibility characters to their plain form
inline constexpr Cardinal MAP_PRECOMPOSED = 0x20;        // composed form (NFC)
inline constexpr Cardinal MAP_COMPOSITE = 0x40;          // decomposed form (NFD)
inline constexpr Cardinal MAP_FOLDDIGITS = 0x80;         // every decimal digit to 0-9
inline constexpr Cardinal MAP_EXPAND_LIGATURES = 0x2000; // Æ to AE, œ to oe, ß to ss, ﬁ to fi...
String ReplierChaine(const String& ATexte, Cardinal AFlags);
String DevelopperLigatures(const String& ATexte);
// 'Élève' gives 'Eleve'.
String SupprimerDiacritiques(const String& ATexte);
String RemplacerITurcs(const String& ATexte);
// Linguistic lower case of every letter (root locale), not only ASCII.
String AnsiLowerCase(const String& ATexte);

// Comparison options of NormaliserChaine (a set, as bit flags).
inline constexpr Cardinal coIgnoreCase = 0x1;
inline constexpr Cardinal coIgnoreNonSpace = 0x2;
String NormaliserChaine(const String& ATexte, Cardinal AOptions, bool ARemplacerITurcs);
// 'Emploi du temps: 2A/B' gives 'Emploi_du_temps_2AB'.
String ConvertirEnNomFichierAscii(const String& ATexte);

// ---- Encodings and conversions ----------------------------------------------------------
// The text through the encoding and back (unrepresentable characters replaced).
String ConvertirParEncodage(const String& ATexte, const TEncoding* AEncodage);
// Length of the byte-order mark at the start (UTF-8, UTF-16 LE/BE) and its
// encoding; without one 0 and ADefaut (ANSI when none).
Integer DetecterEncodage(const Byte* AOctets, std::size_t ANombre, const TEncoding*& AEncodage,
                         const TEncoding* ADefaut = nullptr);
Integer DetecterEncodage(const TBytes& AOctets, const TEncoding*& AEncodage, const TEncoding* ADefaut = nullptr);
// Frees an encoding object unless it is a shared one; clears the reference.
void LibererEncodage(const TEncoding*& AEncodage);
String OctetsEnChaine(const TBytes& AOctets);
TBytes ChaineEnOctets(const String& ATexte);

// ---- Escaped lists --------------------------------------------------------------------------
// Every item followed by the separator; separator and escape characters inside
// an item are preceded by the escape character.
String EncoderListeEchappee(const TArray<String>& AItems, Integer AIndiceHaut, Char ASeparateur, Char AEchappement);
// Raises Exception "Chaîne de caractères tronquée" on an unterminated last item.
TArray<String> DecoderListeEchappee(const String& ATexte, Char ASeparateur, Char AEchappement);

// ---- Comparers: store -1, 0 or 1 in AResultat and answer whether the values differ ----
bool ComparerEntiers(Integer A, Integer B, Integer& AResultat);
bool ComparerCardinaux(Cardinal A, Cardinal B, Integer& AResultat);
bool ComparerInt64(Int64 A, Int64 B, Integer& AResultat);
// Stores A - B (False 0, True 1).
bool ComparerBooleens(Boolean A, Boolean B, Integer& AResultat);
bool ComparerOctets(Byte A, Byte B, Integer& AResultat);
// A NaN on either side stores 1.
bool ComparerReels(Double A, Double B, Integer& AResultat);
// Total order on the raw bits: sign-set NaN < -inf < finite < +inf < sign-clear NaN.
bool ComparerReelsOrdreTotal(Double A, Double B, Integer& AResultat);
// Case-insensitive comparison in the user's locale (through the process's
// locale comparison service).
bool ComparerTextes(const String& A, const String& B, Integer& AResultat);
bool ComparerMemoire(const void* A, const void* B, std::size_t ANombre, Integer& AResultat);
bool ComparerTableauxCardinaux(const Cardinal* A, Integer AIndiceHautA, const Cardinal* B, Integer AIndiceHautB,
                               Integer& AResultat);
bool ComparerTableauxCardinaux(const TArray<Cardinal>& A, const TArray<Cardinal>& B, Integer& AResultat);

// 0 for the same array; else the length difference; else the memory comparison.
Integer ComparerTableauxOctets(const TBytes& A, const TBytes& B);
// An empty string sorts first; otherwise the locale comparison ignoring case
// and non-spacing marks: -1, 0 or 1.
Integer ComparerSansCasseNiAccents(const String& A, const String& B);

}  // namespace cy
