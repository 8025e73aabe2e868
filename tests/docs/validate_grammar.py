"""Validates grammar.json against grammar.schema.json, and checks that the
schema refuses documents that break the layout it describes.

Usage: validate_grammar.py SCHEMA GRAMMAR_JSON
Exits 77 (skipped) when Python's jsonschema module is missing.
"""
import copy
import json
import sys

try:
    import jsonschema
except ImportError:
    print("SKIPPED: Python's jsonschema module (Debian's python3-jsonschema) is not installed, "
          "so grammar.json is not validated against its schema")
    sys.exit(77)


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def first_command_with(node, key):
    """The first command, depth first, whose `key` list is not empty."""
    if node[key]:
        return node
    for sub in node["subcommands"]:
        found = first_command_with(sub, key)
        if found:
            return found
    return None


def main():
    schema = load(sys.argv[1])
    grammar = load(sys.argv[2])
    validator_class = jsonschema.validators.validator_for(schema)
    validator_class.check_schema(schema)
    validator = validator_class(schema)

    failures = [f"{'/'.join(map(str, e.absolute_path))}: {e.message}" for e in validator.iter_errors(grammar)]
    for failure in failures:
        print("grammar.json does not match its schema:", failure)

    # Each breaks one rule of the layout; the schema must refuse it.
    def mutated(change):
        doc = copy.deepcopy(grammar)
        change(doc)
        return doc

    def alias_as_bare_name(doc):
        aliases = first_command_with(doc, "aliases")["aliases"]
        aliases[0] = aliases[0]["name"]

    def first_argument(doc):
        return first_command_with(doc, "args")["args"][0]

    broken = {
        "no schema_version": lambda doc: doc.pop("schema_version"),
        "another schema_version": lambda doc: doc.update(schema_version=doc["schema_version"] + 1),
        "a key the layout lacks": lambda doc: doc.update(colour="red"),
        "an alias as a bare name": alias_as_bare_name,
        "an alias without its hidden mark": lambda doc: first_command_with(doc, "aliases")["aliases"][0].pop("hidden"),
        "no subcommand_required": lambda doc: doc["subcommands"][0].pop("subcommand_required"),
        "no help_when_empty": lambda doc: doc.pop("help_when_empty"),
        "an unknown value type": lambda doc: first_argument(doc).update(type="float"),
        "a version below the root": lambda doc: doc["subcommands"][0].update(version="1"),
    }
    for what, change in broken.items():
        if validator.is_valid(mutated(change)):
            failures.append(what)
            print("the schema accepts a grammar.json with", what)

    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
