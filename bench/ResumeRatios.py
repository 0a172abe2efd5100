#!/usr/bin/env python3
"""Sets each benchmark figure beside its baseline, as a ratio.

Reads the JSON output of Google Benchmark (cy_bench --benchmark_out=<file>
--benchmark_out_format=json) and prints one line per benchmark:

    name   time   baseline: time   ratio

"1.15x std::set" reads: 15 % slower than std::set doing the same work, in the
same process. Both sides of a ratio are measured by the same run, so the
ratio holds on any machine where the times alone would not. The time is the
CPU time, or the real time for the benchmarks that ask for it (several
threads). A benchmark that is itself a baseline is marked as such; one
without a baseline gives the reason none fits.

The pairs are declared below, in one place: a pattern over a benchmark's name
and the name of its baseline (the pattern's groups carry the arguments over).

Usage: ResumeRatios.py <results.json> [--strict]
(--strict: fails when a benchmark has neither a baseline nor a reason, or when a
declared baseline did not run; the check that the table keeps up with bench/.)
"""

import json
import re
import sys

# (pattern of the benchmark, its baseline, what the baseline is)
PAIRES = [
    # B-tree set and hash map
    (r"BM_BTreeInsert/(\d+)/\d+", r"BM_StdSetInsert/\1", "std::set"),
    (r"BM_BTreeFind/(\d+)/\d+", r"BM_StdSetFind/\1", "std::set"),
    (r"BM_BTreeRank/(\d+)", r"BM_VecteurTrieRang/\1", "sorted vector"),
    (r"BM_BTreeNthElement/(\d+)", r"BM_VecteurTrieNieme/\1", "sorted vector"),
    (r"BM_BTreeRemoveRollback/(\d+)", r"BM_StdSetRetraitPuisRemise/\1", "std::set erase+insert"),
    (r"BM_HashMapInsert/(\d+)", r"BM_StdUnorderedMapInsert/\1", "std::unordered_map"),
    (r"BM_HashMapFind/(\d+)", r"BM_StdUnorderedMapFind/\1", "std::unordered_map"),
    # binary form
    (r"BM_BinaireEcritureTable/(\d+)", r"BM_ManuelEcritureTable/\1", "hand-written writer"),
    (r"BM_BinaireLectureTable/(\d+)", r"BM_ManuelLectureTable/\1", "hand-written reader"),
    # enciphered values
    (r"BM_ChaineChiffreeDepuisClair/(\d+)", r"BM_AESDirectChiffrer/\1", "OpenSSL AES"),
    (r"BM_ChaineChiffreeEnClair/(\d+)", r"BM_AESDirectDechiffrer/\1", "OpenSSL AES"),
    (r"BM_ChaineChiffreeComparerSansCasse", r"BM_ClairComparerSansCasse", "clear texts"),
    # field comparers and translations
    (r"BM_ComparerArticles_EntierDate", r"BM_ComparerManuel_EntierDate", "hand-written comparison"),
    (r"BM_TrierLignes_TexteEntier", r"BM_TrierManuel_TexteEntier", "hand-written comparison"),
    (r"BM_LoadResString_Dictionnaire", r"BM_ChaineDepuisTableHachee", "std::unordered_map"),
    # base files
    (r"BM_NetBase_Charger(.*)", r"BM_SQLite_Charger", "SQLite in-memory copy"),
    (r"BM_NetBase_ParcoursTextes<true>", r"BM_NetBase_ParcoursTextes<false>", "texts read in place"),
    # little-endian coding
    (r"(LectureLireLE|LectureTLecteurLE|LectureTableauLE)", r"LectureParDecalages", "hand shifts"),
    (r"EcritureAjouterLE", r"EcritureParOctets", "byte pushes"),
    # value containers
    (r"BM_ListeAppend/(\d+)", r"BM_VectorPushBack/\1", "std::vector"),
    (r"BM_ListeIndexOfTriee/(\d+)", r"BM_VectorLowerBound/\1", "std::vector"),
    (r"BM_ListeIndexOfLineaire/(\d+)", r"BM_VectorFind/\1", "std::vector"),
    (r"BM_EnsembleAddCroissant/(\d+)", r"BM_VectorAddCroissant/\1", "std::vector"),
    (r"BM_EnsembleContains/(\d+)", r"BM_VectorBinarySearch/\1", "std::vector"),
    (r"BM_VectorPushBackSuiviOrdre/(\d+)", r"BM_VectorPushBack/\1", "std::vector"),
    (r"BM_VectorPushBackEnMemoire/(\d+)", r"BM_VectorPushBack/\1", "std::vector"),
    # week and time domains
    (r"BM_Domaine_(\w+)", r"BM_Brut_\1", "raw bit array"),
    # counted references
    (r"BM_IPtr(Copie|Affectation)", r"BM_PointeurBrutCopie", "raw pointer"),
    # averages
    (r"BM_MoyennesPromotion", r"BM_MoyennesPromotionBoucleSimple", "plain loop"),
    # lookups of the product tables
    (r"BM_NumeroArticleDe(Texte|Entier)", r"BM_GetPremierNumero\1", "key row built once"),
    # stored tables
    (r"BM_NetXi_EcrireContenu", r"BM_NetXi_BaselineEcrire", "hand-written records"),
    (r"BM_NetXi_LireContenu", r"BM_NetXi_BaselineLire", "hand-written records"),
    (r"BM_NetDeclare\w*_(EcrireContenu|LireContenu)", r"BM_NetXi_\1", "the engine's stored binding"),
    # replay of modification commands
    (r"BM_Rejeu_100000Commandes", r"BM_Rejeu_BaseDirecteEnTransaction", "direct changes"),
    (r"BM_Rejeu_1000FluxDe100", r"BM_Rejeu_BaseDirecteEnTransaction", "direct changes"),
    (r"BM_Rejeu_BaseDirecteEnTransaction", r"BM_Rejeu_BaseDirecte", "direct changes"),
    # service invocation
    (r"BM_AppelServiceBoucle", r"BM_AppelDirect", "direct call"),
    (r"BM_AppelServiceTableaux", r"BM_AppelDirectTableaux", "direct call"),
    # asynchronous traces
    (r"TracerUneLigne/(.*)", r"TracerSynchrone/\1", "synchronous fprintf"),
    # in-memory tables
    (r"BM_XiCreation<\w+>(.*)", r"BM_BaseCreation\1", "vector+std::map"),
    (r"BM_XiTrouverParIndexUnique", r"BM_BaseTrouverParIndexUnique", "std::map"),
    (r"BM_XiModifierPuisAnnuler<\w+>(.*)", r"BM_BaseModifierPuisAnnuler\1", "vector+std::map"),
    (r"BM_XiModifierCleesPuisAnnuler(.*)", r"BM_BaseModifierCleesPuisAnnuler\1", "vector+std::map"),
    # ZIP archives
    (r"BM_ZipIndexOfHache/(\d+)", r"BM_ZipIndexOfParcours/\1", "scan of every entry"),
    (r"BM_ZipEcritureDeflate8Mio", r"BM_ZlibDeflate8Mio", "zlib"),
    (r"BM_ZipLectureVerifiee8Mio", r"BM_ZlibInflate8Mio", "zlib"),
]

# (pattern, why no baseline fits)
SANS_BASE = [
    (r"BM_DescriptionService", "built once per interface from its declaration; nothing else builds one"),
    (r"BM_ListeCopie", "a copy shares the items (copy on write); a std::vector copy is not the same work"),
    (r"BM_NetBase_CatFichier", "the floor of a load: the file's bytes read"),
    (r"BM_NetBase_Enregistrer.*", "no other engine writes this format; a database writing the same rows would be one"),
    (r"BM_XiLireToutesLesLignes<\w+>.*", "each read copies a row out of the table; the baseline's rows are read in place"),
    (r"BM_Rejeu_LectureSeule", "the floor of a replay: the stream decoded, nothing applied"),
    (r"BM_NetBase_ParcoursTextes<false>", "the floor of a scan: every text's units read where they lie"),
    (r"BM_Blacklistage\w+", "no other lock-out keeps these rules; compared with the previous version of the same code"),
]

UNITES_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def temps(b):
    """The time of a result in ns, and as printed in its own unit."""
    cle = "real_time" if "real_time" in b["name"].split("/") else "cpu_time"
    unite = b.get("time_unit", "ns")
    return b[cle] * UNITES_NS[unite], "%.4g %s" % (b[cle], unite)


def rapport(r):
    """Two decimals, or three significant digits below 0.1 (a hundredfold speed-up stays readable)."""
    return "%.2f" % r if r >= 0.1 else "%.3g" % r


def trouver(regles, nom):
    for motif, *reste in regles:
        m = re.fullmatch(motif, nom)
        if m:
            return m, reste
    return None, None


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    strict = "--strict" in argv[1:]
    if len(args) != 1:
        sys.stderr.write(__doc__)
        return 2
    with open(args[0], encoding="utf-8") as f:
        donnees = json.load(f)
    resultats = {}
    for b in donnees.get("benchmarks", []):
        if b.get("run_type", "iteration") != "iteration" or b.get("error_occurred"):
            continue
        resultats.setdefault(b["name"], b)  # the first repetition
    bases = set()
    lignes = []
    fautes = []
    for nom, b in resultats.items():
        m, reste = trouver(PAIRES, nom)
        if m:
            base = m.expand(reste[0])
            bases.add(base)
            lignes.append((nom, b, base, reste[1]))
        else:
            lignes.append((nom, b, None, None))
    largeur = max((len(n) for n in resultats), default=10)
    print("%-*s  %12s  %-45s  %s" % (largeur, "benchmark", "time", "baseline", "ratio"))
    for nom, b, base, libelle in lignes:
        ns, texte = temps(b)
        if base is not None:
            if base in resultats:
                ns_base, texte_base = temps(resultats[base])
                ratio = "%sx %s" % (rapport(ns / ns_base), libelle) if ns_base > 0 else "-"
                print("%-*s  %12s  %-45s  %s" % (largeur, nom, texte, "%s: %s" % (libelle, texte_base), ratio))
            else:
                print("%-*s  %12s  %-45s  %s" % (largeur, nom, texte, base, "baseline not run"))
                fautes.append("%s: its baseline %s did not run" % (nom, base))
            continue
        if nom in bases:
            print("%-*s  %12s  %-45s  %s" % (largeur, nom, texte, "(a baseline)", ""))
            continue
        m, reste = trouver(SANS_BASE, nom)
        if m:
            print("%-*s  %12s  %-45s  %s" % (largeur, nom, texte, "none: " + reste[0], ""))
        else:
            print("%-*s  %12s  %-45s  %s" % (largeur, nom, texte, "none declared", ""))
            fautes.append("%s: no baseline and no reason in bench/ResumeRatios.py" % nom)
    if strict and fautes:
        for f in fautes:
            sys.stderr.write(f + "\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
