#!/usr/bin/env python3
"""Checks the product base's registries and expands them into C++.

The declaration file lists, in creation order, the parameter objects, the
tables, the tables of each kind value, the query objects and the display-query
objects of the product base, then the classes built so far with their headers.
Every entry is checked, built or not: known names, arguments that come earlier
in the list, no duplicate, numbers in order. The first faults are reported as
"file:line: message" and the script fails.

The output is one C++ file (included by the registry's .cpp): the headers of the
built classes, one small creation function per built entry, and the entries
themselves as constant data, so that a 329-entry registry costs one function
per class that exists and nothing per entry that waits for its class.

A built class whose header lies outside the folder given by --dossier is
created by the library of its own folder: that library expands the same
declarations with --createurs, which gives only the creation functions of its
classes, registered by class name when the program starts.

A shared-products table ([CP]) lies in CommunProduits, above the product's
tables: a table of another folder that takes one receives it as a plain
client-server table (TXiClientServeur_*), its class checked by name.

Usage: GenererRegistreBaseCY.py <declarations> <source root> <output .inc> <symbol>
                                [--espace <namespace>] [--dossier <folder>] [--createurs]
(--espace: where the built classes are declared, inside cy; the product's are in cy itself.)
"""

import os
import re
import sys

SECTIONS = ("parametres", "tables", "genres", "requetes", "requetesvisu", "classes")
USINE = "TFactoryTypeSemaineEtPlace"
ACCESSEUR = "@AccesseurSessionCourante"
GESTION_BASE_UTI = "@GestionBaseUtilisateurs"


class ErreurDeclaration(Exception):
    pass


class Entree:
    def __init__(self, section, numero, classe, ligne):
        self.section = section
        self.numero = numero
        self.classe = classe
        self.ligne = ligne
        self.unite = ""
        self.enregistrement = ""
        self.marque = 0  # 0 product table, 1 on a shared-products table, 2 shared-products table
        self.arguments = []  # raw texts
        self.resolus = []  # (genre, rank, class)
        self.construit = False


class Genre:
    def __init__(self, nom, unite, ligne):
        self.nom = nom
        self.unite = unite
        self.ligne = ligne
        self.valeurs = []  # (value, table class or None)


class Registre:
    def __init__(self, fichier):
        self.fichier = fichier
        self.erreurs = []
        self.listes = {s: [] for s in SECTIONS if s not in ("genres", "classes")}
        self.genres = []
        self.classes = {}  # class -> (header, line)

    def erreur(self, ligne, message):
        self.erreurs.append("%s:%d: %s" % (self.fichier, ligne, message))


RE_NUMERO = re.compile(r"^(\d+)\.\s+(\S+)(.*)$")
RE_GENRE = re.compile(r"^(\w+)\s+\((\w+)\):\s*(.*)$")


def separer_arguments(reste):
    if "<-" not in reste:
        return reste.strip(), []
    avant, apres = reste.split("<-", 1)
    return avant.strip(), [a.strip() for a in apres.split(",")]


def lire(fichier):
    reg = Registre(fichier)
    section = None
    with open(fichier, encoding="utf-8") as f:
        for numero_ligne, texte in enumerate(f, 1):
            texte = texte.rstrip("\n").strip()
            if not texte or texte.startswith("#"):
                continue
            if texte.startswith("[") and texte.endswith("]"):
                section = texte[1:-1]
                if section not in SECTIONS:
                    reg.erreur(numero_ligne, "unknown section [%s]" % section)
                    section = None
                continue
            if section is None:
                reg.erreur(numero_ligne, "line outside any section")
                continue
            if section == "classes":
                morceaux = texte.split()
                if len(morceaux) != 2:
                    reg.erreur(numero_ligne, "expected a class and its header")
                    continue
                if morceaux[0] in reg.classes:
                    reg.erreur(numero_ligne, "class %s listed twice" % morceaux[0])
                    continue
                reg.classes[morceaux[0]] = (morceaux[1], numero_ligne)
                continue
            if section == "genres":
                m = RE_GENRE.match(texte)
                if not m:
                    reg.erreur(numero_ligne, "expected 'Type (Unit): value -> table; ...'")
                    continue
                g = Genre(m.group(1), m.group(2), numero_ligne)
                for paire in m.group(3).split(";"):
                    paire = paire.strip()
                    if not paire:
                        continue
                    if "->" not in paire:
                        reg.erreur(numero_ligne, "expected 'value -> table' in '%s'" % paire)
                        continue
                    valeur, table = (p.strip() for p in paire.split("->", 1))
                    g.valeurs.append((valeur, None if table == "none" else table))
                reg.genres.append(g)
                continue
            m = RE_NUMERO.match(texte)
            if not m:
                reg.erreur(numero_ligne, "expected 'number. class ...'")
                continue
            e = Entree(section, int(m.group(1)), m.group(2), numero_ligne)
            reste, e.arguments = separer_arguments(m.group(3))
            if section == "tables":
                if reste == "[CP]":
                    e.marque = 2
                elif reste.startswith("row "):
                    e.marque = 1
                    e.enregistrement = reste[4:].strip()
                elif reste:
                    reg.erreur(numero_ligne, "unexpected '%s' after the class" % reste)
            elif section in ("requetes", "requetesvisu"):
                mu = re.match(r"^\((\w+)\)$", reste)
                if not mu:
                    reg.erreur(numero_ligne, "expected the unit in brackets after the class")
                else:
                    e.unite = mu.group(1)
            elif reste:
                reg.erreur(numero_ligne, "unexpected '%s' after the class" % reste)
            reg.listes[section].append(e)
    return reg


def verifier(reg, racine):
    noms = {}
    for section, liste in reg.listes.items():
        for attendu, e in enumerate(liste, 1):
            if e.numero != attendu:
                reg.erreur(e.ligne, "entry numbered %d where %d is expected" % (e.numero, attendu))
            if e.classe in noms:
                reg.erreur(e.ligne, "duplicate entry %s (first at line %d)" % (e.classe, noms[e.classe].ligne))
            else:
                noms[e.classe] = e
    parametres = {e.classe: i for i, e in enumerate(reg.listes["parametres"])}
    tables = {e.classe: i for i, e in enumerate(reg.listes["tables"])}
    requetes = {e.classe: i for i, e in enumerate(reg.listes["requetes"])}
    nombre_requetes = len(reg.listes["requetes"])
    visu = {e.classe: i for i, e in enumerate(reg.listes["requetesvisu"])}

    def resoudre(e, a, rang):
        if not a:
            reg.erreur(e.ligne, "%s: empty argument" % e.classe)
            return None
        if e.section in ("tables", "parametres") and a.isdigit():
            if e.section == "parametres":
                reg.erreur(e.ligne, "%s: a parameter object takes no table (%s)" % (e.classe, a))
                return None
            n = int(a)
            if n < 1 or n > len(reg.listes["tables"]):
                reg.erreur(e.ligne, "%s: unknown table number %d" % (e.classe, n))
                return None
            if n >= rang + 1:
                reg.erreur(e.ligne, "%s: argument %d comes later in the list (%s)"
                           % (e.classe, n, reg.listes["tables"][n - 1].classe))
                return None
            return ("Table", n - 1, reg.listes["tables"][n - 1].classe)
        if a.startswith("TParametres"):
            if a not in parametres:
                reg.erreur(e.ligne, "%s: unknown parameter object %s" % (e.classe, a))
                return None
            if e.section == "parametres" and parametres[a] >= rang:
                reg.erreur(e.ligne, "%s: argument %s comes later in the list" % (e.classe, a))
                return None
            return ("Parametres", parametres[a], a)
        if a == ACCESSEUR and e.section == "tables":
            return ("Accesseur", 0, "")
        if a == GESTION_BASE_UTI and e.section in ("requetes", "requetesvisu"):
            return ("GestionBaseUtilisateurs", 0, "")
        if a == USINE and e.section in ("requetes", "requetesvisu"):
            return ("Usine", 0, USINE)
        if e.section in ("requetes", "requetesvisu") and a.startswith("TRequetes"):
            if a in requetes:
                if e.section == "requetes" and requetes[a] >= rang:
                    reg.erreur(e.ligne, "%s: argument %s comes later in the list" % (e.classe, a))
                    return None
                return ("Requetes", requetes[a], a)
            if a in visu:
                if e.section == "requetes" or visu[a] >= rang:
                    reg.erreur(e.ligne, "%s: argument %s comes later in the list" % (e.classe, a))
                    return None
                return ("Requetes", nombre_requetes + visu[a], a)
            reg.erreur(e.ligne, "%s: unknown query object %s" % (e.classe, a))
            return None
        if e.section in ("requetes", "requetesvisu") and re.match(r"^[A-Z]\w*$", a) and "TXi" + a in tables:
            return ("Table", tables["TXi" + a], "TXi" + a)
        reg.erreur(e.ligne, "%s: unknown name %s" % (e.classe, a))
        return None

    for section, liste in reg.listes.items():
        for rang, e in enumerate(liste):
            for a in e.arguments:
                r = resoudre(e, a, rang)
                if r:
                    e.resolus.append(r)

    vus = {}
    for g in reg.genres:
        if g.nom in vus:
            reg.erreur(g.ligne, "duplicate kind type %s (first at line %d)" % (g.nom, vus[g.nom]))
        vus[g.nom] = g.ligne
        valeurs = set()
        for valeur, table in g.valeurs:
            if valeur in valeurs:
                reg.erreur(g.ligne, "%s: value %s given twice" % (g.nom, valeur))
            valeurs.add(valeur)
            if table is not None and table not in tables:
                reg.erreur(g.ligne, "%s: unknown table %s for %s" % (g.nom, table, valeur))

    connus = set(noms) | {g.nom for g in reg.genres} | {USINE}
    for classe, (entete, ligne) in reg.classes.items():
        if classe not in connus:
            reg.erreur(ligne, "unknown name %s" % classe)
        if racine and not os.path.isfile(os.path.join(racine, entete)):
            reg.erreur(ligne, "header %s of %s not found" % (entete, classe))


def marquer_construits(reg):
    """An entry is built when its class is listed and everything it takes is."""
    listes = reg.listes
    construite = lambda genre, rang, classe: {
        "Table": lambda: listes["tables"][rang].construit,
        "Parametres": lambda: listes["parametres"][rang].construit,
        "Requetes": lambda: (listes["requetes"] + listes["requetesvisu"])[rang].construit,
        "Usine": lambda: USINE in reg.classes,
    }.get(genre, lambda: True)()
    for section in ("parametres", "tables", "requetes", "requetesvisu"):
        for e in listes[section]:
            if e.classe not in reg.classes:
                continue
            manquants = [c or g for g, r, c in e.resolus if not construite(g, r, c)]
            if manquants:
                reg.erreur(reg.classes[e.classe][1], "%s is built but what it takes is not: %s"
                           % (e.classe, ", ".join(manquants)))
            else:
                e.construit = True


def chaine(texte):
    return 'u"%s"' % texte


def ici(reg, classe, dossier):
    """Whether the class is created by the library being expanded."""
    if not dossier:
        return True
    return reg.classes[classe][0].startswith(dossier.rstrip("/") + "/")


def generer(reg, symbole, source, espace=None, dossier=None, createurs=False):
    listes = reg.listes
    o = []
    o.append("// Generated by tools/GenererRegistreBaseCY.py from %s: do not edit." % source)
    construites = {e.classe for l in listes.values() for e in l if e.construit and ici(reg, e.classe, dossier)}
    genres = set() if createurs else {g.nom for g in reg.genres}
    entetes = sorted({reg.classes[c][0] for c in reg.classes
                      if (c in construites or c == USINE or c in genres) and ici(reg, c, dossier)})
    for h in entetes:
        o.append('#include "%s"' % h)
    o.append("")
    o.append("namespace cy {")
    o.append("namespace detail_%s {" % symbole)
    o.append("")
    if espace:
        o.append("using namespace %s;" % espace)
        o.append("")

    # The product's tables stand below the shared-products tables (CommunProduits):
    # a table of tables/ that takes a shared-products table ([CP]) cannot include
    # its header, so it receives it as a client-server table whose class is
    # checked by name when the base is created.
    par_nom = bool(dossier) and not dossier.startswith("CommunProduits")

    def argument_cpp(g, r, c):
        if g == "Table":
            if par_nom and listes["tables"][r].marque == 2:
                return "C.TableNommeeDe<TXiClientServeur_>(%d, %s)" % (r, chaine(c))
            return "C.TableDe<%s>(%d)" % (c, r)
        if g == "Parametres":
            return "C.ParametresDe<%s>(%d)" % (c, r)
        if g == "Requetes":
            return "C.RequetesDe<%s>(%d)" % (c, r)
        if g == "Usine":
            return "C.UsineDe<%s>()" % c
        if g == "Accesseur":
            return "C.AccesseurSessionCourante()"
        return "C.GestionBaseUtilisateurs()"

    for section in ("parametres", "tables", "requetes", "requetesvisu"):
        for e in listes[section]:
            prefixe = "A_%s_%d" % (section, e.numero)
            if not createurs:
                o.append("constexpr TypeArgumentRegistreBaseCY %s[] = {%s};" % (
                    prefixe, ", ".join("{TypeArgumentRegistreBaseCY::ar%s, %d}" % (g, r) for g, r, _ in e.resolus)
                    or "{TypeArgumentRegistreBaseCY::arAucun, 0}"))
            if e.construit and ici(reg, e.classe, dossier):
                o.append("TObject* C_%s_%d(const TContexteRegistreBaseCY& C) {" % (section, e.numero))
                o.append("  (void)C;")
                o.append("  return Construire<%s>(%s);" % (e.classe, ", ".join(argument_cpp(*a) for a in e.resolus)))
                o.append("}")
                if createurs:
                    o.append("const bool E_%s_%d = (EnregistrerCreateurBaseCY(%s, &C_%s_%d), true);" % (
                        section, e.numero, chaine(e.classe), section, e.numero))
    o.append("")
    if createurs:
        o.append("}  // namespace detail_%s" % symbole)
        o.append("}  // namespace cy")
        return "\n".join(o) + "\n"
    for section in ("parametres", "tables", "requetes", "requetesvisu"):
        o.append("constexpr TypeEntreeRegistreBaseCY E_%s[] = {" % section)
        for e in listes[section]:
            o.append("    {%s, %s, %s, %d, %d, A_%s_%d, %d, %s, %s}," % (
                chaine(e.classe), chaine(e.unite), chaine(e.enregistrement), e.marque, e.ligne, section, e.numero,
                len(e.resolus), "true" if e.construit else "false",
                ("&C_%s_%d" % (section, e.numero)) if e.construit and ici(reg, e.classe, dossier) else "nullptr"))
        if not listes[section]:
            o.append("    {nullptr, nullptr, nullptr, 0, 0, nullptr, 0, false, nullptr},")
        o.append("};")
    o.append("")
    rang_table = {e.classe: i for i, e in enumerate(listes["tables"])}
    for i, g in enumerate(reg.genres):
        vivant = g.nom in reg.classes
        valeurs = []
        for valeur, table in g.valeurs:
            ordinal = "static_cast<Integer>(%s::%s)" % (g.nom, valeur) if vivant else "-1"
            rang = rang_table[table] if table is not None and table in rang_table else -1
            valeurs.append("{%s, %s, %d}" % (chaine(valeur), ordinal, rang))
        o.append("constexpr TypeValeurGenreBaseCY V_genres_%d[] = {%s};" % (i, ", ".join(valeurs)
                                                                           or "{nullptr, -1, -1}"))
        if vivant:
            o.append("PTypeInfo T_genres_%d() { return TypeInfo<%s>(); }" % (i, g.nom))
    o.append("constexpr TypeEntreeGenreBaseCY E_genres[] = {")
    for i, g in enumerate(reg.genres):
        o.append("    {%s, %s, %d, %s, V_genres_%d, %d}," % (
            chaine(g.nom), chaine(g.unite), g.ligne, ("&T_genres_%d" % i) if g.nom in reg.classes else "nullptr", i,
            len(g.valeurs)))
    if not reg.genres:
        o.append("    {nullptr, nullptr, 0, nullptr, nullptr, 0},")
    o.append("};")
    o.append("")
    o.append("}  // namespace detail_%s" % symbole)
    o.append("")

    def vue(section):
        n = len(listes[section])
        return "std::span<const TypeEntreeRegistreBaseCY>(detail_%s::E_%s, %d)" % (symbole, section, n)

    o.append("const TypeRegistreBaseCY& %s() {" % symbole)
    o.append("  static const TypeRegistreBaseCY sRegistre{%s, %s, %s, %s, %s, %s};" % (
        chaine(source), vue("parametres"), vue("tables"),
        "std::span<const TypeEntreeGenreBaseCY>(detail_%s::E_genres, %d)" % (symbole, len(reg.genres)),
        vue("requetes"), vue("requetesvisu")))
    o.append("  return sRegistre;")
    o.append("}")
    o.append("")
    o.append("}  // namespace cy")
    return "\n".join(o) + "\n"


def main(argv):
    if len(argv) < 5:
        sys.stderr.write(__doc__)
        return 2
    declarations, racine, sortie, symbole = argv[1:5]
    espace = dossier = None
    createurs = False
    options = argv[5:]
    while options:
        o = options.pop(0)
        if o == "--createurs":
            createurs = True
        elif o in ("--espace", "--dossier") and options:
            if o == "--espace":
                espace = options.pop(0)
            else:
                dossier = options.pop(0)
        else:
            sys.stderr.write(__doc__)
            return 2
    source = os.path.relpath(declarations, racine) if racine else declarations
    reg = lire(declarations)
    reg.fichier = declarations
    if not reg.erreurs:
        verifier(reg, racine)
    if not reg.erreurs:
        marquer_construits(reg)
    if reg.erreurs:
        for e in reg.erreurs[:20]:
            sys.stderr.write(e + "\n")
        return 1
    texte = generer(reg, symbole, source, espace, dossier, createurs)
    ancien = None
    if os.path.exists(sortie):
        with open(sortie, encoding="utf-8") as f:
            ancien = f.read()
    if ancien != texte:
        os.makedirs(os.path.dirname(os.path.abspath(sortie)), exist_ok=True)
        with open(sortie, "w", encoding="utf-8") as f:
            f.write(texte)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
