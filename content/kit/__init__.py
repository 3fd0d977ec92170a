"""What the generators share."""
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent
