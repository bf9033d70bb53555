#!/usr/bin/env python3
"""The server SQL check on scratch trees: what it must find and what it must let be.

    python3 tools/check_server_sql_test.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)
import check_server_sql  # noqa: E402


class ServerSqlCheckTest(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        return root

    def found(self, files):
        return [(path, line) for path, line, _ in check_server_sql.findings(self.tree(files))]

    def test_sql_in_an_endpoint_file_is_found(self):
        cases = [
            ('work.Rows("SELECT id FROM users WHERE code = ?", {code});', [1]),
            ('std::string sql = "x";\nsql += " ORDER BY id";', [2]),
            ('work.Run("INSERT OR REPLACE INTO t (a) VALUES (?)", {a});', [1]),
            ('const char* k = R"sql(\nDELETE FROM t\n)sql";', [1]),
            ('work.Run("UPDATE t SET a = ? "\n         "WHERE id = ?", {a, id});', [1, 2]),
        ]
        for text, lines in cases:
            with self.subTest(text=text):
                self.assertEqual(self.found({"servers/credit/prize/PrizeEndpoints.cpp": text}),
                                 [("servers/credit/prize/PrizeEndpoints.cpp", line) for line in lines])

    def test_stores_comments_and_plain_texts_are_let_be(self):
        sql = 'work.Rows("SELECT a FROM t WHERE id = ?", {id});\n'
        files = {
            "servers/credit/prize/PrizeStore.cpp": sql,
            "servers/credit/store/SqliteCreditStore.cpp": sql,
            "servers/credit/store/schema/PrizeSchema.h": 'auto k = R"sql(CREATE TABLE t (a INTEGER);)sql";',
            "servers/credit/prize/PrizeEndpoints.cpp":
                '// SELECT FROM WHERE in a comment\n/* INSERT INTO t VALUES */\n'
                'Refused(c, "prize_claim_refused"); char q = \'"\'; Log::w("select from the limit");\n',
            "framework/credit/core/Other.cpp": sql,
        }
        self.assertEqual(self.found(files), [])

    def test_a_store_file_must_be_a_family_store_source(self):
        sql = 'auto q = "SELECT a FROM t";'
        files = {
            "servers/credit/prize/PrizeStore.h": sql,
            "servers/credit/frame/FrameStore.cpp.txt": sql,
            "servers/credit/PrizeStore.cpp": sql,
            "servers/credit/prize/deeper/PrizeStore.cpp": sql,
        }
        self.assertEqual(sorted(self.found(files)), [
            ("servers/credit/PrizeStore.cpp", 1),
            ("servers/credit/prize/PrizeStore.h", 1),
            ("servers/credit/prize/deeper/PrizeStore.cpp", 1),
        ])

    def test_the_command_fails_on_a_finding_and_passes_clean(self):
        clean = self.tree({"servers/credit/prize/PrizeStore.cpp": '"SELECT 1"'})
        dirty = self.tree({"servers/credit/prize/PrizeEndpoints.cpp": '"SELECT 1"'})
        script = os.path.join(TOOLS, "check_server_sql.py")
        self.assertEqual(subprocess.run([sys.executable, script, "--root", clean], capture_output=True).returncode, 0)
        run = subprocess.run([sys.executable, script, "--root", dirty], capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertIn("servers/credit/prize/PrizeEndpoints.cpp:1", run.stdout)


if __name__ == "__main__":
    unittest.main()
