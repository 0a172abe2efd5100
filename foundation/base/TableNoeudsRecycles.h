// A hash table whose entries come and go at a steady rate (operations or
// requests in flight): the nodes of removed entries are kept and given to the
// next insertions, so that a table that reached its working size allocates
// nothing more.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace cy {

template <class K, class V>
class TTableNoeudsRecycles {
 public:
  using TTable = std::unordered_map<K, V>;
  using iterator = typename TTable::iterator;
  using const_iterator = typename TTable::const_iterator;

  // At most this many removed nodes are kept.
  static constexpr std::size_t cNoeudsGardesMax = 256;

  // The value of AClef, inserted with AValeur when absent (left as it is
  // otherwise, as operator[] does).
  V& operator[](const K& AClef) {
    const auto It = FTable.find(AClef);
    if (It != FTable.end()) return It->second;
    return Inserer(AClef, V());
  }

  // Sets the value of AClef, inserting it when absent.
  V& Affecter(const K& AClef, V AValeur) {
    const auto It = FTable.find(AClef);
    if (It != FTable.end()) {
      It->second = std::move(AValeur);
      return It->second;
    }
    return Inserer(AClef, std::move(AValeur));
  }

  iterator find(const K& AClef) { return FTable.find(AClef); }
  const_iterator find(const K& AClef) const { return FTable.find(AClef); }
  iterator begin() { return FTable.begin(); }
  iterator end() { return FTable.end(); }
  const_iterator begin() const { return FTable.begin(); }
  const_iterator end() const { return FTable.end(); }
  std::size_t size() const { return FTable.size(); }
  bool empty() const { return FTable.empty(); }

  // Removes the entry; its value is reset before its node is kept, so that
  // what it held goes now.
  void erase(iterator AIt) {
    auto LNoeud = FTable.extract(AIt);
    if (FNoeuds.size() < cNoeudsGardesMax) {
      LNoeud.mapped() = V();
      FNoeuds.push_back(std::move(LNoeud));
    }
  }
  std::size_t erase(const K& AClef) {
    const auto It = FTable.find(AClef);
    if (It == FTable.end()) return 0;
    erase(It);
    return 1;
  }
  void clear() {
    while (!FTable.empty()) erase(FTable.begin());
  }

 private:
  V& Inserer(const K& AClef, V&& AValeur) {
    if (FNoeuds.empty()) return FTable.emplace(AClef, std::move(AValeur)).first->second;
    auto LNoeud = std::move(FNoeuds.back());
    FNoeuds.pop_back();
    LNoeud.key() = AClef;
    LNoeud.mapped() = std::move(AValeur);
    return FTable.insert(std::move(LNoeud)).position->second;
  }

  TTable FTable;
  std::vector<typename TTable::node_type> FNoeuds;
};

}  // namespace cy
