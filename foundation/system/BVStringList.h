// TBVStringList: the system's string list (sorted or not, duplicates policy,
// text split into lines, name=value entries), whose plain save writes UTF-8
// with a byte-order mark.
#pragma once

#include <initializer_list>

#include "foundation/base/Classe.h"
#include "foundation/base/TypeInfo.h"

namespace cy {

// What a sorted list does with a string it already holds (an unsorted list
// accepts every string).
CY_ENUM(TypeDuplicates, dupIgnore, dupAccept, dupError);

class TBVStringList : public TObject {
  CY_CLASSE(TBVStringList, TObject)
 public:
  TBVStringList() = default;
  TBVStringList(std::initializer_list<String> AItems);

  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  bool EstVide() const { return FItems.empty(); }
  // Out-of-range indexes raise EStringListError "Indice de liste hors limites (%d)".
  const String& Strings(Integer AIndice) const;
  const String& operator[](Integer AIndice) const { return Strings(AIndice); }
  // Refused on a sorted list (the order would break).
  void PutString(Integer AIndice, const String& AValeur);
  // Objects carried beside the strings; never owned by the list.
  TObject* Objects(Integer AIndice) const;
  void PutObject(Integer AIndice, TObject* AObjet);

  // The index of the string: at its sorted place, or at the end. On a sorted
  // list a present string is ignored (answers the index of the one present),
  // added before the equal ones, or refused ("La liste de chaînes n'autorise
  // pas les doublons") as Duplicates says.
  Integer Add(const String& AValeur);
  Integer AddObject(const String& AValeur, TObject* AObjet);
  void AddStrings(const TBVStringList& AListe);
  void AddStrings(const TArray<String>& AItems);
  // Refused on a sorted list; AIndice may be Count.
  void Insert(Integer AIndice, const String& AValeur);
  void Delete(Integer AIndice);
  void Clear();
  void Exchange(Integer AIndice1, Integer AIndice2);

  // Comparison of two strings as the list orders and finds them: the user's
  // locale, ignoring case unless CaseSensitive.
  Integer CompareStrings(const String& A, const String& B) const;
  // -1 when absent; a binary search on a sorted list, else the first match.
  Integer IndexOf(const String& AValeur) const;
  // Binary search, meaningful on a sorted list: True when found; AIndice is
  // where it is, or where it would be inserted (the first of equal strings).
  bool Find(const String& AValeur, Integer& AIndice) const;
  // Sorts in place (stable), whether or not the list is marked sorted.
  void Sort();

  bool Sorted() const { return FSorted; }
  // Marking the list sorted sorts it.
  void SetSorted(bool AValeur);
  TypeDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TypeDuplicates AValeur) { FDuplicates = AValeur; }
  bool CaseSensitive() const { return FCaseSensitive; }
  // A sorted list is sorted again under the new rule.
  void SetCaseSensitive(bool AValeur);

  // Every string followed by LineBreak.
  String Text() const;
  // Replaces the strings by the lines of the text, ended by CR LF, CR or LF;
  // a final line break does not make an empty last line.
  void SetText(const String& ATexte);
  const String& LineBreak() const { return FLineBreak; }
  void SetLineBreak(const String& AValeur) { FLineBreak = AValeur; }

  // Name=value entries: the name is what comes before the first separator
  // (empty when there is none), compared as CompareStrings does.
  Char NameValueSeparator() const { return FSeparateur; }
  void SetNameValueSeparator(Char AValeur) { FSeparateur = AValeur; }
  String Names(Integer AIndice) const;
  String ValueFromIndex(Integer AIndice) const;
  Integer IndexOfName(const String& ANom) const;
  // Empty when the name is absent.
  String Values(const String& ANom) const;
  // Replaces the value of the first entry of that name, or adds "name=value";
  // an empty value removes the entry.
  void SetValue(const String& ANom, const String& AValeur);

  // UTF-8 with a byte-order mark, each string followed by LineBreak; the
  // file is replaced atomically (mode 0644: lists are not secrets).
  void SaveToFile(const String& ANomFichier) const;
  // Reads UTF-8 (with or without mark) or UTF-16 with its mark.
  void LoadFromFile(const String& ANomFichier);

  TArray<String> ToStringArray() const;
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  struct TItem {
    String Chaine;
    TObject* Objet = nullptr;
  };
  void VerifierIndice(Integer AIndice) const;
  void VerifierNonTriee() const;
  Integer InsererTrie(const String& AValeur, TObject* AObjet);

  TArray<TItem> FItems;
  bool FSorted = false;
  TypeDuplicates FDuplicates = dupIgnore;
  bool FCaseSensitive = false;
  String FLineBreak = u"\r\n";
  Char FSeparateur = u'=';
};

}  // namespace cy
