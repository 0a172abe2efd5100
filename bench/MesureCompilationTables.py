#!/usr/bin/env python3
"""Compile time of table declarations: writes one translation unit that
declares and defines 50 row records of 10 fields and their 50 tables of two
indexes each, and one that only includes their declarations, then compiles
each with the CI flags (-O1 -g0) and prints the best of three user times.
Then the same for stored layouts declared in the declaration form of the
storage layer: a unit of 130 stored records of 12 fields, 4 of them
references, with their layouts and instantiators, over rows and tables
declared in a header (as the table units would); and the unit of the rows'
and tables' declarations alone, whose time the layouts unit contains.

Then the product table units as they are written (a row record, the
table's list with its lookups, the hand-written class, in unity batches of
32 compiled two at a time, as CI builds a table family, without and with the
libraries' precompiled header): 130 tables of 8 fields, 2
indexes, a reference and 3 lookups against the budget of 6 s of 2-core wall
time per 1,500 declaration lines, and the cost of one service-interface
operation (130 interfaces expanded with 5, then 15 operations each).

Usage: bench/MesureCompilationTables.py [repository root] [compiler] [tables|stockage|unites]
"""
import os
import subprocess
import sys
import tempfile
import time

RACINE = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
COMPILATEUR = sys.argv[2] if len(sys.argv) > 2 else "g++"
TABLES = 50
TYPES = ["Cardinal", "String", "Integer", "Integer", "Double", "TDateTime", "Boolean", "Cardinal", "Int64", "Word"]


def entete():
    lignes = ["#pragma once", '#include "dataengine/DeclarationTable.h"', "namespace cy {"]
    for t in range(TABLES):
        champs = " ".join(f"C({typ}, Champ{i})" for i, typ in enumerate(TYPES))
        lignes.append(f"#define CY_CHAMPS_TypeLigneMesure{t}(C) {champs}")
        lignes.append(f"CY_DECLARER_LIGNE(TypeLigneMesure{t});")
        lignes.append(
            f'#define CY_INDEX_TTableMesure{t}(I) I(IndexCode, Unique, "", "Champ2") '
            f'I(IndexNom, NonUnique, "Champ6", "Champ1^", "!Champ3")'
        )
        lignes.append(f"CY_DECLARER_TABLE(TTableMesure{t}, TypeLigneMesure{t});")
    lignes.append("}")
    return "\n".join(lignes) + "\n"


def definitions():
    lignes = ['#include "TablesMesure.h"', "namespace cy {"]
    for t in range(TABLES):
        lignes.append(f"CY_DEFINIR_RECORD(TypeLigneMesure{t})")
        lignes.append(f"CY_DEFINIR_TABLE(TTableMesure{t})")
    lignes.append("}")
    return "\n".join(lignes) + "\n"


COUCHES = 130
TYPES_STOCKES = ["String", "Integer", "Double", "TDateTime", "Boolean", "Word", "Int64"]


def entete_stockage():
    lignes = ["#pragma once", '#include "dataengine/XiClientServeur.h"', "namespace cy {",
              "#define CY_CHAMPS_TypeLigneReferenceeMesure(C) C(Cardinal, Ident) C(String, Nom)",
              "CY_DECLARER_LIGNE(TypeLigneReferenceeMesure);",
              "#define CY_TABLE_TXiReferenceeMesure(I, R, G)",
              "CY_DECLARER_TABLE_CS(TXiReferenceeMesure, TypeLigneReferenceeMesure);"]
    for t in range(COUCHES):
        champs = "C(Cardinal, Ident) " + " ".join(f"C(Cardinal, NumeroRef{r})" for r in range(4)) + " " + \
            " ".join(f"C({typ}, Champ{i})" for i, typ in enumerate(TYPES_STOCKES))
        lignes.append(f"#define CY_CHAMPS_TypeLigneStockeeMesure{t}(C) {champs}")
        lignes.append(f"CY_DECLARER_LIGNE(TypeLigneStockeeMesure{t});")
        lignes.append(f"#define CY_TABLE_TXiStockeeMesure{t}(I, R, G)")
        lignes.append(f"CY_DECLARER_TABLE_CS(TXiStockeeMesure{t}, TypeLigneStockeeMesure{t});")
    lignes.append("}")
    return "\n".join(lignes) + "\n"


def dispositions():
    lignes = ['#include "TablesStockees.h"', '#include "storage/commun/ConversionsNetCY.h"', "namespace cy {"]
    for t in range(COUCHES):
        champs = "C(Cardinal, Ident) " + " ".join(f"C(Cardinal, IdentRef{r})" for r in range(4)) + " " + \
            " ".join(f"C({typ}, Champ{i})" for i, typ in enumerate(TYPES_STOCKES))
        lignes.append(f"#define CY_CHAMPS_TypeNetMesure{t}(C) {champs}")
        lignes.append(f"CY_DECLARER_RECORD(TypeNetMesure{t});")
        lignes.append(f"CY_DEFINIR_RECORD(TypeNetMesure{t})")
        conv = "V(Copie, Ident, Ident) " + " ".join(
            f"V(Reference, IdentRef{r}, NumeroRef{r}, TXiReferenceeMesure, ZeroAucun, Erreur)" for r in range(4)) + \
            " " + " ".join(f"V(Copie, Champ{i}, Champ{i})" for i in range(len(TYPES_STOCKES)))
        lignes.append(f"#define CY_CONVERSIONS_TNetMesure{t}(V) {conv}")
        lignes.append(f"CY_DEFINIR_NET_CY(TNetMesure{t}, TypeLigneStockeeMesure{t}, TypeNetMesure{t});")
        lignes.append(f"CY_DECLARER_INSTANCIATEUR_NET_CY(Mesure{t});")
        lignes.append(f"const TypeDeclarationNetTableCY& DeclarationMesure{t}() {{ static const TypeDeclarationNetTableCY "
                      f"s{{.Nom = u\"MESURE{t}\", .ClasseXi = &TXiStockeeMesure{t}::ClassInfo(), "
                      f".Courante = &FabriqueNetCY<TNetMesure{t}>}}; return s; }}")
        lignes.append(f'CY_DEFINIR_INSTANCIATEUR_NET_CY(Mesure{t}, u"TXiStockeeMesure{t}", DeclarationMesure{t});')
    lignes.append("}")
    return "\n".join(lignes) + "\n"


def entete_seule():
    return '#include "TablesStockees.h"\n#include "storage/commun/ConversionsNetCY.h"\n'


def utilisateur():
    return ('#include "TablesMesure.h"\n'
            "cy::Cardinal Essai(cy::TTableMesure7& T) { return T.Creer(cy::TypeLigneMesure7{}); }\n")


# ---- Product table units: the declaration form of a table unit and of its service interface -------

UNITES = 130
LOT_UNITE = int(os.environ.get("CY_LOT_UNITE", "16"))  # sources per unity batch, as the libraries are built (CY_UNITY_BATCH_SIZE)
# The product table families are built in larger batches (CY_UNITY_BATCH_SIZE_TABLES).
LOT_TABLES = int(os.environ.get("CY_LOT_TABLES", "32"))
TYPES_UNITE = ["String", "String", "Integer", "Boolean", "TDateTime", "Double", "Cardinal"]


def unite_table(t):
    """The header and the .cpp of a table unit: a row of 8 fields (Ident, two
    texts, an integer, a flag, a date, a real, a reference), two indexes, a
    reference, a unique finder, a non-unique finder and a getter, the
    hand-written class with a predicate-free default row."""
    noms = ["Nom", "Code", "Rang", "Actif", "Date", "Poids", "NumeroParent"]
    # One entry a line, as the units are written (docs/HOWTO.md).
    champs = " \\\n  ".join(f"C({typ}, {nom})" for typ, nom in zip(TYPES_UNITE, noms))
    dest = f"TXiMesure{t - 1}" if t > 0 else f"TXiMesure{t}"
    entete = "\n".join([
        "#pragma once",
        '#include "dataengine/DeclarationTableCY.h"',
        "namespace cy {",
        f"#define CY_CHAMPS_TypeMesure{t}(C) \\\n  C(Cardinal, Ident) \\\n  {champs}",
        f"CY_DECLARER_LIGNE(TypeMesure{t});",
        f"#define CY_TABLE_TXiMesure{t}_Base(I, R, G) \\",
        '  I(IndexNom, Unique, "", "Nom^") \\',
        '  I(IndexRang, NonUnique, "Actif", "Rang", "!Date") \\',
        f'  R("NumeroParent", {dest}, NulAutorise, ParNumero)',
        f"#define CY_ACCES_TXiMesure{t}_Base(N, L, V) \\",
        "  N(NumeroArticleDeNom, IndexNom, Nom) \\",
        "  L(NumerosArticlesDeRang, IndexRang, Rang) \\",
        "  V(Code)",
        f"CY_DECLARER_TABLE_CY(TXiMesure{t}_Base, TypeMesure{t});",
        f"class TXiMesure{t} : public TXiMesure{t}_Base {{",
        f"  CY_CLASSE(TXiMesure{t}, TXiMesure{t}_Base)",
        " public:",
        f"  void ValeurVide(TypeMesure{t}& ALigne) const override;",
        "};",
        "}",
    ]) + "\n"
    source = "\n".join([
        f'#include "TableCY_Mesure{t}.h"',
        f'#include "TableCY_Mesure{t - 1}.h"' if t > 0 else "",
        "namespace cy {",
        f"CY_DEFINIR_RECORD(TypeMesure{t})",
        f"CY_DEFINIR_TABLE_CY(TXiMesure{t}_Base)",
        f"void TXiMesure{t}::ValeurVide(TypeMesure{t}& ALigne) const {{",
        f"  TXiMesure{t}_Base::ValeurVide(ALigne);",
        "  ALigne.Actif = true;",
        "}",
        "}",
    ]) + "\n"
    return entete, source


def unite_service(t, operations):
    """The service interface of a table: Creer, then Modifier<Champ> and the
    array deletion, as many operations as asked."""
    ops = ["M(3, Creer, void, (const, String, ANom), (out, Cardinal, ANumeroCree))"]
    for k in range(operations - 2):
        ops.append(f"M({4 + k}, ModifierChamp{k}, void, (val, Cardinal, ANumeroMesure), (const, String, AValeur))")
    ops.append(f"M({2 + operations}, SupprimerTableau, IPtr<IResultat>, (ouvert, Cardinal, ATableau), "
               "(val, TypeOptionOperationTableau, AOption))")
    corps = " \\\n  ".join(ops)
    guid = f"{{{t:08X}-0000-4000-8000-000000000000}}"
    return "\n".join([
        "#pragma once",
        '#include "dataengine/ResultatBase.h"',
        '#include "foundation/serialisation/DeclarationServiceInvocable.h"',
        '#include "foundation/serialisation/Resultat.h"',
        "namespace cy {",
        f"#define CY_SERVICE_IServiceMesure{t}(M) \\\n  {corps}",
        f'CY_DECLARER_SERVICE(IServiceMesure{t}, "{guid}");',
        "}",
    ]) + "\n"


def lignes_de_declaration(texte):
    return sum(1 for l in texte.splitlines() if l.strip() and not l.strip().startswith("//"))


OPTIONS = ["-std=c++20", "-O1", "-g0", "-Wall", "-Wextra", "-Wno-unused-parameter"]


def entete_precompile(dossier):
    """The libraries' precompiled header (cmake/PchBibliotheques.h), built once
    with the same options, as CI builds it once for every library; answers the
    options that make a compilation use it."""
    copie = os.path.join(dossier, "pch", "PchBibliotheques.h")
    os.makedirs(os.path.dirname(copie), exist_ok=True)
    with open(os.path.join(RACINE, "cmake", "PchBibliotheques.h"), encoding="utf-8") as f, \
         open(copie, "w", encoding="utf-8") as g:
        g.write(f.read())
    subprocess.run([COMPILATEUR] + OPTIONS + ["-x", "c++-header", copie, "-o", copie + ".gch"], check=True)
    return ["-include", copie]


def compiler_en_parallele(dossier, sources, travaux=2, options=()):
    """Wall time of compiling the sources with that many jobs at once (no
    ccache), and the compilers' CPU time divided by the jobs: the wall time
    that two free cores would take, which a loaded machine does not change."""
    cpu = os.times()
    debut = time.monotonic()
    en_cours = []
    for source in sources:
        while len(en_cours) >= travaux:
            en_cours.pop(0).wait()
        en_cours.append(subprocess.Popen([COMPILATEUR] + OPTIONS + list(options) +
                                         [f"-I{RACINE}", f"-I{dossier}", "-c", source, "-o", os.devnull]))
    for p in en_cours:
        if p.wait() != 0:
            raise SystemExit(f"compilation failed: {p.args}")
    fin = os.times()
    processeur = (fin.children_user + fin.children_system - cpu.children_user - cpu.children_system) / travaux
    return time.monotonic() - debut, processeur


def lots(dossier, prefixe, fichiers, taille=LOT_UNITE):
    """Unity batches of that many sources, as CMake writes them."""
    resultat = []
    for i in range(0, len(fichiers), taille):
        nom = os.path.join(dossier, f"{prefixe}_{i // taille}.cpp")
        with open(nom, "w", encoding="utf-8") as f:
            f.write("".join(f'#include "{os.path.basename(x)}"\n' for x in fichiers[i:i + taille]))
        resultat.append(nom)
    return resultat


def mesurer_unites():
    with tempfile.TemporaryDirectory() as dossier:
        lignes = 0
        sources = []
        for t in range(UNITES):
            entete, source = unite_table(t)
            lignes += lignes_de_declaration(entete) + lignes_de_declaration(source)
            for nom, texte in ((f"TableCY_Mesure{t}.h", entete), (f"TableCY_Mesure{t}.cpp", source)):
                with open(os.path.join(dossier, nom), "w", encoding="utf-8") as f:
                    f.write(texte)
            sources.append(os.path.join(dossier, f"TableCY_Mesure{t}.cpp"))
        lots_tables = lots(dossier, "LotTables", sources, LOT_TABLES)
        mur, duree = min((compiler_en_parallele(dossier, lots_tables) for _ in range(2)), key=lambda x: x[1])
        budget = 6.0 * lignes / 1500
        print(f"{UNITES} table units (8 fields, 2 indexes, a reference, 3 lookups), {lignes} declaration lines, "
              f"unity batches of {LOT_TABLES}, 2 jobs: {duree:.2f} s of 2-core time ({mur:.2f} s wall on this "
              f"machine); budget {budget:.2f} s (6 s per 1,500 lines): {duree / budget:.2f} of it; "
              f"{1000 * duree / UNITES:.0f} ms per table")
        # What a table adds to its batch: the batches again with the tables' own lines taken out.
        vides = []
        for i, nom in enumerate(lots_tables):
            vide = os.path.join(dossier, f"LotVide_{i}.cpp")
            with open(vide, "w", encoding="utf-8") as f:
                f.write('#include "dataengine/DeclarationTableCY.h"\n')
            vides.append(vide)
        _, socle = min((compiler_en_parallele(dossier, vides) for _ in range(2)), key=lambda x: x[1])
        print(f"  of which the headers every batch parses: {socle:.2f} s; each table adds "
              f"{1000 * (duree - socle) / UNITES:.0f} ms")
        # As CI builds them: the libraries' sources use the precompiled header
        # of the standard headers (CY_PCH_LIBRARIES, on by default).
        pch = entete_precompile(dossier)
        mur, duree = min((compiler_en_parallele(dossier, lots_tables, options=pch) for _ in range(2)),
                         key=lambda x: x[1])
        _, socle = min((compiler_en_parallele(dossier, vides, options=pch) for _ in range(2)), key=lambda x: x[1])
        print(f"with the libraries' precompiled header, as CI builds them: {duree:.2f} s of 2-core time "
              f"({mur:.2f} s wall); budget {budget:.2f} s: {duree / budget:.2f} of it; {1000 * duree / UNITES:.0f} ms "
              f"per table, of which the headers every batch parses {socle:.2f} s")

        # Service interfaces: the same units' interfaces expanded (proxy,
        # dispatch, description) with 5 and with 15 operations each; the
        # difference gives the cost of one operation.
        durees = {}
        for operations in (5, 15):
            expansions = []
            for t in range(UNITES):
                with open(os.path.join(dossier, f"ServiceCY_Mesure{t}.h"), "w", encoding="utf-8") as f:
                    f.write(unite_service(t, operations))
            for i in range(0, UNITES, LOT_UNITE):
                nom = os.path.join(dossier, f"ExpansionServicesMesure_{i // LOT_UNITE}.cpp")
                with open(nom, "w", encoding="utf-8") as f:
                    f.write("".join(f'#include "ServiceCY_Mesure{t}.h"\n' for t in range(i, min(i + LOT_UNITE, UNITES))))
                    f.write('#include "foundation/serialisation/ExpansionServiceInvocable.h"\nnamespace cy {\n')
                    f.write("".join(f"CY_IMPLEMENTER_SERVICE(IServiceMesure{t})\n" for t in range(i, min(i + LOT_UNITE, UNITES))))
                    f.write("}\n")
                expansions.append(nom)
            mur, durees[operations] = min((compiler_en_parallele(dossier, expansions) for _ in range(2)),
                                          key=lambda x: x[1])
            print(f"{UNITES} service interfaces of {operations} operations expanded in batches of {LOT_UNITE}, "
                  f"2 jobs: {durees[operations]:.2f} s of 2-core time ({mur:.2f} s wall)")
        par_operation = (durees[15] - durees[5]) / (UNITES * 10)
        print(f"cost per interface operation: {1000 * par_operation:.2f} ms of 2-core wall time "
              f"({UNITES * 10} more operations)")


def mesurer(dossier, source):
    meilleur = None
    for _ in range(3):
        debut = os.times()
        subprocess.run([COMPILATEUR, "-std=c++20", "-O1", "-g0", "-Wall", "-Wextra", f"-I{RACINE}", f"-I{dossier}",
                        "-c", source, "-o", os.devnull], check=True)
        fin = os.times()
        duree = fin.children_user - debut.children_user
        meilleur = duree if meilleur is None else min(meilleur, duree)
    return meilleur


def main():
    partie = sys.argv[3] if len(sys.argv) > 3 else ""
    if partie in ("", "unites"):
        mesurer_unites()
    if partie == "unites":
        return
    if partie != "tables":
        with tempfile.TemporaryDirectory() as dossier:
            for nom, texte in (("TablesStockees.h", entete_stockage()), ("Dispositions.cpp", dispositions()),
                               ("EnteteSeule.cpp", entete_seule())):
                with open(os.path.join(dossier, nom), "w", encoding="utf-8") as f:
                    f.write(texte)
            print(f"{COUCHES} stored records of 12 fields (4 references) with their layouts in one unit: "
                  f"{mesurer(dossier, os.path.join(dossier, 'Dispositions.cpp')):.2f} s")
            print(f"the same unit's includes alone (rows, tables, the form): "
                  f"{mesurer(dossier, os.path.join(dossier, 'EnteteSeule.cpp')):.2f} s")
    if partie == "stockage":
        return
    with tempfile.TemporaryDirectory() as dossier:
        for nom, texte in (("TablesMesure.h", entete()), ("Definitions.cpp", definitions()),
                           ("Utilisateur.cpp", utilisateur())):
            with open(os.path.join(dossier, nom), "w", encoding="utf-8") as f:
                f.write(texte)
        print(f"{TABLES} tables declared and defined in one unit: "
              f"{mesurer(dossier, os.path.join(dossier, 'Definitions.cpp')):.2f} s")
        print(f"a unit that includes their declarations: "
              f"{mesurer(dossier, os.path.join(dossier, 'Utilisateur.cpp')):.2f} s")


if __name__ == "__main__":
    main()
